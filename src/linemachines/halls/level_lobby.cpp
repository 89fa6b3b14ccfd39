/*
 * Draws the hall of machines in immediate mode and pays the timed collect. Starting reads the last
 * collection time and then looks for the player's data; until that is found the collect button is
 * left out, while the row and the page buttons already draw. Each frame redraws from slotData,
 * pageNumber and lastCollection, and a press is acted on in the same call that draws its button.
 */
#include "linemachines/halls/level_lobby.h"

#include <fmt/format.h>

#include "core/binary_date.h"
#include "core/keys.h"
#include "core/ledger.h"
#include "engine/engine.h"
#include "platform/clock.h"
#include "platform/platform.h"

namespace {

constexpr int kPerPage = 5;
constexpr float kLastPage = 4;
constexpr float kGap = 5;

// What a stored date holds, as seconds since the zero date; an unreadable one is the zero date.
double StoredSeconds(const std::string& text) {
  const auto date = ParseBinaryDate(text);
  // At zero the elapsed time becomes enormous, so an unreadable date opens the collect instead of
  // blocking it.
  if (!date) return 0;
  constexpr std::chrono::local_days kZeroDate{std::chrono::year{1} / 1 / 1};
  return std::chrono::duration<double>(*date - kZeroDate).count();
}

}  // namespace

std::string Lobby::Countdown(double elapsedSeconds) {
  const auto total = static_cast<std::int64_t>(elapsedSeconds);
  const auto part = [](std::int64_t value) {
    return value < 10 ? " : 0" + std::to_string(value) : " : " + std::to_string(value);
  };
  // Each part is taken from its largest value, which needs no borrowing but fixes the interval at
  // two hours. After 3725 seconds the parts are 1, 2 and 5, giving "00 : 57 : 54"; at 7199 all
  // read zero.
  const std::int64_t hours = total / 3600 % 24, minutes = total / 60 % 60, seconds = total % 60;
  return "0" + std::to_string(1 - hours) + part(59 - minutes) + part(59 - seconds);
}

double Lobby::Now() const {
  // Goes through the stored text form, so that both ends of the elapsed time are converted alike.
  const std::string now = BinaryDateText(platform().clock.LocalNow());
  return StoredSeconds(now);
}

void Lobby::OnStart() {
  if (!store().Has(keys::kLastCollection)) store().Set(keys::kLastCollection, std::string("0"));
  lastCollection = static_cast<std::int64_t>(StoredSeconds(store().Get(keys::kLastCollection)));
  Run(FindPlayer());
}

StepSequence Lobby::FindPlayer() {
  co_await Seconds{0.1};
  if (const Ref<Object> player = game().scenes().FindByTag("Player")) {
    userData = player->Get<UserData>();
  }
  if (!userData) userData = object().AddChild("UserData(Clone)")->Add<UserData>();
}

void Lobby::OnGui(Gui& gui) {
  CollectButton(gui);
  MachineRow(gui);
  PageButtons(gui);
}

void Lobby::CollectButton(Gui& gui) {
  if (!userData) return;
  const double elapsed = Now() - static_cast<double>(lastCollection);
  if (elapsed / 3600 >= hoursBetweenCollection) {
    gui.color = kWhite;
    if (gui.Button(collectBox, "Collect", {"Lobby.Collect"})) {
      const std::string now = BinaryDateText(platform().clock.LocalNow());
      store().Set(keys::kLastCollection, now);
      // Moves on with the stored date, so the next frame counts down instead of offering the
      // collect again.
      lastCollection = static_cast<std::int64_t>(StoredSeconds(now));
      Ledger& ledger = game().Shared<Ledger>();
      ledger.Credit(collectionAmount, "timed collect", ledger.Begin(Earning::Kind::Grant));
      userData->AddCoins(collectionAmount, false, 0);
      collected.Raise();
    }
  } else {
    gui.color = Color{0.55f, 0.55f, 0.55f, 1};
    gui.Button(collectBox, Countdown(elapsed));
  }
  gui.color = kWhite;
}

float Lobby::RowWidth() const { return kPerPage * buttonSize.x + (kPerPage + 1) * kGap; }

float Lobby::RowLeft(const Gui& gui) const { return std::floor(gui.screen.x / 2) - RowWidth() / 2; }

void Lobby::MachineRow(Gui& gui) {
  if (slotData.empty()) return;
  const float width = RowWidth();
  gui.BeginGroup({RowLeft(gui), top, width, buttonSize.y + 2 * kGap}, skin.box);
  const int level = store().Get(keys::kLevel);
  for (std::size_t i = 0; i < slotData.size(); ++i) {
    const LevelInfo& entry = slotData[i];
    if (!entry.Icon) continue;
    // One page shifts the row by width - kGap, which for buttons 170 wide is 875, exactly five
    // steps of 175. Entry 5 stands at 880 on page 0, just past the row, and at 5 on page 1.
    const GuiRect box{
        kGap + static_cast<float>(i) * (buttonSize.x + kGap) - pageNumber * (width - kGap), kGap,
        buttonSize.x, buttonSize.y};
    const bool placeholder = entry.Icon->path.ends_with(kPlaceholder);
    const bool locked = level < entry.levelToUnlock && !placeholder;
    const OperationName name{"Lobby.OpenMachine", std::to_string(i)};
    // The button comes first in the condition because the call also draws it; locked and
    // placeholder entries must still appear.
    if (gui.Button(box, entry.Icon, placeholder ? OperationName{} : name) && !locked &&
        !placeholder) {
      game().scenes().Load(entry.sceneName);
    }
    if (!locked) continue;
    gui.DrawTexture({box.x + lockOffset.x, box.y + lockOffset.y, lockSize.x, lockSize.y},
                    lockTexture);
    if (gui.PointerOver(box)) {
      gui.Label({box.x, box.y, box.width, box.height / 2},
                fmt::format("Level {}", entry.levelToUnlock));
    }
  }
  if (PageIsEmpty()) gui.Label({0, 0, width, buttonSize.y + 2 * kGap}, emptyPageText);
  gui.EndGroup();
}

bool Lobby::PageIsEmpty() const {
  const auto first = static_cast<std::size_t>(pageNumber) * kPerPage;
  // With 12 entries page 3 runs from 15 to 12, so the loop is skipped and the page counts as
  // empty.
  const auto last = std::min(first + kPerPage, slotData.size());
  for (std::size_t i = first; i < last; ++i) {
    if (slotData[i].Icon) return false;
  }
  return true;
}

void Lobby::PageButtons(Gui& gui) {
  const float left = RowLeft(gui), y = top + buttonSize.y + 2 * kGap + pageButtonsGap;
  const GuiRect less{left, y, pageButtonSize.x, pageButtonSize.y};
  const GuiRect more{left + RowWidth() - pageButtonSize.x, y, pageButtonSize.x, pageButtonSize.y};
  const GuiRect page{less.x + less.width, y, more.x - less.x - less.width, pageButtonSize.y};
  gui.Label(page, fmt::format("{} / {}", static_cast<int>(pageNumber) + 1,
                              static_cast<int>(kLastPage) + 1));
  // The bounds are tested after the draw, so both buttons stay visible at the ends while
  // pageNumber keeps within 0 to 4.
  if (gui.Button(less, "<", {"Lobby.PreviousPage"}) && pageNumber > 0) --pageNumber;
  if (gui.Button(more, ">", {"Lobby.NextPage"}) && pageNumber < kLastPage) ++pageNumber;
}
