// One play of the reveal bonus: five rows drawn and lit in turn, and the count-up of its win.

#include <fmt/format.h>

#include "bonus/cleo/chip_rules.h"
#include "bonus/cleo/cleo_game.h"
#include "bonus/cleo/reveal_bonus.h"
#include "core/keys.h"
#include "core/kit/qx_audio_manager.h"
#include "core/number_text.h"
#include "platform/random_source.h"

namespace QX {

using namespace reveal_object;

namespace {

// Any other number, 1 or 4 and up, lights one gem.
constexpr int kWinning = 3, kTwoGems = 2;

}  // namespace

// A full play lasts 5.6 s: 0.8 to begin, 0.5 for each of the first four rows and 2.8 for the last.
// A press may cut in at any wait, which is why each row's draw and its lighting are recorded
// apart.
StepSequence RevealBonus::GemRunnerSLower() {
  const auto& set = cleo_.AssetsPassingSet;
  Show(set[kPanel]);
  // The count was lowered before this play began, so the first of the eleven shows 10 and the last
  // shows the ending title.
  SetText(cleo_.TextSetPass[reveal_text::kTitle],
          CleoBonusCount < 1 ? fmt::format("END OF {}", kTitle)
                             : fmt::format("{} {}", CleoBonusCount, kTitle));
  co_await Seconds{0.8};
  for (int row = 1; row <= kRows; ++row) {
    const bool last = row == kRows;
    if (last) Show(set[kPlayHint], set[kLastRow]);
    DrawRow(row);
    if (last) Show(set[kWinBanner]);
    co_await Seconds{0.3};
    LightRow(row);
    co_await Seconds{last ? 2.5f : 0.2f};
  }
  EndPlay();
}

void RevealBonus::DrawRow(int row) {
  const Row& rules = Rows()[row - 1];
  const int number = TriggerLockId[row - 1] = random().Between(1, rules.draws);
  // The win is booked at the draw, before the row's gems light, and Owe stores it at once. With a
  // prize of 15,000, two winning rows make 30,000.
  if (number == kWinning) WinningAmount = chips::AddCoins(WinningAmount, TotalBetFinalInt);
  rowsDrawn_ = row;
  Owe();
}

void RevealBonus::LightRow(int row) {
  const Row& rules = Rows()[row - 1];
  const int number = TriggerLockId[row - 1];
  const auto light = [&](int gem, std::string_view flag) {
    Show(cleo_.CleoIcoSets[gem]);
    SetFlag(cleo_.CleoIcoSets[gem], flag, true);
  };
  rowsLit_ = row;
  if (number == kWinning) {
    Sound(Clip::GemStep);
    // The row's own mark, and the links to the rows beside it.
    const auto& set = cleo_.AssetsPassingSet;
    // Row 3 shows mark 10 and links 5 and 6, then lights gems 6 to 8; the first and last rows have
    // one link each.
    Show(set[kWinMarks + row - 1]);
    if (row > 1) Show(set[kLinks + row - 2]);
    if (row < kRows) Show(set[kLinks + row - 1]);
    Sound(Clip::Lightning);
    for (int gem = 3 * (row - 1); gem < 3 * row; ++gem) light(gem, "Run2");
    return;
  }
  Sound(rules.sound);
  if (number == kTwoGems) {
    for (const int gem : rules.pair) light(gem, "Run2");
  } else {
    light(rules.gem, rules.single ? "Runb" : "Run2");
  }
}

// Draws and shows at once whatever the running play has left, and ends it.
void RevealBonus::Settle() {
  if (!playing_) return;
  Stop(&RevealBonus::GemRunnerSLower);
  // Rows already drawn keep their numbers. A press just after row 3 is drawn finds rowsDrawn_ at 3
  // and rowsLit_ at 2, so rows 4 and 5 are drawn and rows 3 to 5 lit.
  for (int row = rowsDrawn_ + 1; row <= kRows; ++row) DrawRow(row);
  for (int row = rowsLit_ + 1; row <= kRows; ++row) LightRow(row);
  EndPlay();
}

void RevealBonus::EndPlay() {
  // Has to precede the Owe below, which would otherwise add this win to a total that already holds
  // it.
  playing_ = false;
  const auto& set = cleo_.AssetsPassingSet;
  if (WinningAmount <= 0) {
    Hide(set[kWinBanner]);
    return;
  }
  Sound(Clip::MagicTrigger);
  WinningAmountTotal = chips::AddCoins(WinningAmountTotal, WinningAmount);
  Owe();
  SetText(cleo_.TextSetPass[reveal_text::kWon],
          AmountText(static_cast<double>(WinningAmountTotal)));
  // This play's win alone, not the total of the bonus.
  store().Set(keys::kBonusWinForLive, chips::Saturated32(WinningAmount));
  Show(cleo_.BonusTournmntGate, set[kCelebration], set[kCelebration + 1], set[kWinDressing]);
  Sound(Clip::JackpotBreak);
  QXAudioManager::SoundPlayLoper(game());
  Winitteretaor = 0;
  WInTextUpdateCalculateReloader();
}

void RevealBonus::WInTextUpdateCalculateReloader() {
  if (Winitteretaor < WinningAmount) {
    Restart(&RevealBonus::WInTextUpdateCalculate);
    return;
  }
  QXAudioManager::SoundPlayLoperEnd(game());
  Hide(cleo_.AssetsPassingSet[kWinBanner]);
}

// Keeps its steps, and ends on the exact win.
StepSequence RevealBonus::WInTextUpdateCalculate() {
  const std::int64_t step = CountStep(WinningAmount);
  while (Winitteretaor < WinningAmount) {
    co_await Seconds{0.0004};
    // A win of 4,500 counts 1,000, 2,000, 3,000, 4,000, 4,500.
    Winitteretaor = std::min(WinningAmount, Winitteretaor + step);
    SetText(cleo_.TextSetPass[reveal_text::kCount], AmountText(static_cast<double>(Winitteretaor)));
  }
  QXAudioManager::SoundPlayLoperEnd(game());
  Sound(Clip::CountEnd);
  Hide(cleo_.AssetsPassingSet[kWinBanner]);
}

}  // namespace QX
