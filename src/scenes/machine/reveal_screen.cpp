// The reveal bonus: offered as the level-up panel closes, played over the machine's header at
// each spin that the player presses, and ended by a result window.

#include <fmt/format.h>

#include "bonus/cleo/cleo_game.h"
#include "scenes/machine/bonus_pieces.h"

namespace scenes {
namespace {

using namespace QX::reveal_object;
using QX::RevealBonus;

constexpr Vec2 kPanelAt{0, 556}, kPanelSize{1050, 520};
// Gems of 104 leave 168 - 104 = 64 between columns, which the links of 70 bridge, and 112 - 104 =
// 8 within a column.
constexpr float kColumnGap = 168, kGemGap = 112, kGem = 104;  // clear of the side buttons

// The 2 is the middle one of five rows, so the columns stand at -336, -168, 0, 168 and 336.
float ColumnX(int row) { return (static_cast<float>(row) - 2) * kColumnGap; }

// Each of the five rows stands as a column of three gems.
Ref<Object> Gem(const Ref<Object>& panel, int gem) {
  // Gem 7 is row 2, place 1, at (0, 30); gem 14 is row 4, place 2, at (336, -82). Place 0 is the
  // top of a column.
  const int row = gem / 3, place = gem % 3;
  const Vec2 at{ColumnX(row), 30 + (1 - static_cast<float>(place)) * kGemGap};
  ui::Picture(panel, "bonus/socket", {.at = at, .size = kGem});
  const Ref<Image> lit =
      ui::Picture(panel, row == RevealBonus::kRows - 1 ? "bonus/gem-red" : "bonus/gem",
                  {.at = at, .size = kGem});
  // Each flag plays the state of its own name: both pop the gem in, but Run2 pulses it and Runb
  // sways it.
  const Ref<Animator> animator = lit->object().Add<Animator>();
  animator->AddState({.name = "Dark"});
  animator->AddState({.name = "Run2", .motion = motion::PopIn(0.25f) + motion::Pulse(0.08f, 0.7f)});
  animator->AddState({.name = "Runb", .motion = motion::PopIn(0.25f) + motion::Sway(8, 0.9f)});
  animator->WhenFlag("Run2", true, "Run2");
  animator->WhenFlag("Runb", true, "Runb");
  // Hides the lit gem but not its socket. AddPanel keeps the gem in CleoIcoSets, through which the
  // bonus can reach it.
  Hide(lit);
  return lit;
}

void AddPanel(const MachineScene& scene, QX::CleoGame& cleo) {
  // The bonus reaches its objects by their index in this table, so each has to be stored under its
  // own constant.
  auto& set = cleo.AssetsPassingSet;
  const Ref<Object> panel = set[kPanel] = ui::Plate(
      scene.layers.bonusScreens, "Reveal", {kPanelAt, kPanelSize, ui::kPanel, 44, 6, true});
  ui::Halo(panel, {0, 0}, kPanelSize);
  ui::Music(panel, "music/bonus-reveal");
  // Narrow enough to stay clear of the tournament's side button beside the panel's top.
  cleo.TextSetPass[QX::reveal_text::kTitle] =
      ui::Label(panel, "", {{0, 214}, {760, 0}, ui::Title(52)});
  for (int row = 0; row < RevealBonus::kRows; ++row) {
    // kWinMarks needs kRows consecutive indices and kLinks one fewer, as a link joins two columns.
    set[kWinMarks + row] = ui::Halo(panel, {ColumnX(row), 30}, {150, 350}, ui::kGold);
    if (row + 1 < RevealBonus::kRows) {
      set[kLinks + row] = ui::Plate(
          panel, "Link", {{ColumnX(row) + kColumnGap / 2, 30}, {70, 22}, ui::kGold, ui::kRound, 2});
    }
  }
  // At 170 by 380 it stands out around the last column's own mark of 150 by 350.
  set[kLastRow] = ui::Halo(panel, {ColumnX(RevealBonus::kRows - 1), 30}, {170, 380}, ui::kRed);
  // 15 is five rows of three, a literal that must follow RevealBonus::kRows, as must the 2 in
  // ColumnX.
  for (int gem = 0; gem < 15; ++gem) cleo.CleoIcoSets[gem] = Gem(panel, gem);
  ui::Label(panel, "WON", {{-330, -212}, {120, 0}, ui::Caption(32), Align::Right});
  cleo.TextSetPass[QX::reveal_text::kWon] =
      ui::Label(panel, "0", {{-110, -212}, {320, 0}, ui::Gold(48), Align::Left});
  set[kPlayHint] = ui::Label(panel, "PRESS SPIN", {{300, -212}, {360, 0}, ui::Heading(40)});
  // Takes the same place as the hint, so the two should not be up together; both start hidden.
  set[kWinBanner] = ui::Plate(panel, "PlayWin", {{300, -212}, {380, 70}, ui::kRed, ui::kRound, 4});
  // The banner comes up with the last row; until a win counts on it, it says so.
  const Ref<Text> lastRow =
      ui::Label(set[kWinBanner], "LAST ROW...", {.box = {340, 0}, .style = ui::Heading(36)});
  const Ref<Text> count = cleo.TextSetPass[QX::reveal_text::kCount] =
      ui::Label(set[kWinBanner], "", {.box = {340, 0}, .style = ui::Gold(44)});
  // Checked each frame, so the bonus has only to write the count: an empty text shows "LAST
  // ROW...", a text such as "300" hides it, and emptying the count brings the words back.
  ui::EachFrame(set[kWinBanner],
                [lastRow, count] { lastRow->object().SetShown(count->text().empty()); });
  set[kWinDressing] = ui::CoinBurst(panel, {300, -180}, 8);
  set[kCelebration] = ui::Sparkles(panel, {0, 30}, {1000, 360}, 14);
  for (const auto& object : {set[kWinBanner], set[kWinDressing], set[kCelebration], set[kLastRow]})
    Hide(object);
  // Goes by number: what stands from kLinks up to but not including kCredited starts hidden, so a
  // constant's place in that order matters.
  for (int i = kLinks; i < kCredited; ++i) Hide(set[i]);
  Hide(panel, set[kPlayHint]);
}

Ref<Object> Intro(const MachineScene& scene, const Ref<QX::CleoGame>& cleo) {
  const auto dialog = ui::Dialog(scene.layers.popups, "RevealIntro",
                                 {.size = {940, 840},
                                  .title = "CLEOPATRA BONUS GAMES",
                                  .icon = "ui/gem-stone",
                                  .ribbon = ui::kViolet});
  ui::Rays(dialog.body, {{0, 190}, 800, ui::kGold.WithAlpha(0.3f)});
  for (int i = 0; i < 3; ++i) {
    Animate(ui::Picture(dialog.body, i == 1 ? "bonus/gem-red" : "bonus/gem",
                        {.at = {(i - 1) * 170.f, 200}, .size = 150}),
            motion::Bob(10, 1.1f, i * 0.3f));
  }
  ui::Label(dialog.body, fmt::format("{} FREE PLAYS", RevealBonus::kPlays),
            {{0, 40}, {800, 0}, ui::Title(76)});
  // The play count above follows RevealBonus::kPlays, but the rows and the pay are spelled out
  // here and have to be kept in step by hand.
  ui::Label(
      dialog.body,
      "Each spin you press reveals five rows of gems. Three lit in a row pay 3 x your total bet.",
      {{0, -100}, {800, 150}, ui::Body(38, ui::kLilac)});
  ui::PushButton(dialog.body, "Continue",
                 {.at = {0, -280}, .size = {480, 140}, .label = "PLAY", .beckons = true})
      ->OnPress(OPERATION(cleo, COntinueToCleoGameFUnc));
  // Back runs the same operation as PLAY, so either way out of the dialog has the same effect on
  // the bonus.
  dialog.popup->back.Add(OPERATION(cleo, COntinueToCleoGameFUnc));
  ui::SoundOnShow(dialog.root, "kit/magic-trigger");
  return dialog.root;
}

Ref<Object> ResultWindow(const MachineScene& scene, const Ref<QX::CleoGame>& cleo) {
  const auto dialog = ui::Dialog(
      scene.layers.popups, "RevealResult",
      {.size = {900, 720}, .title = "BONUS COMPLETE", .icon = "ui/trophy", .ribbon = ui::kViolet});
  ui::Rays(dialog.body, {{0, 40}, 900});
  ui::Label(dialog.body, "YOUR GEMS WON", {{0, 170}, {760, 0}, ui::Heading(50)});
  // "0" stands until the bonus writes the total. The line below says that the coins are already in
  // the balance, so the window should open only after they are credited.
  const Ref<Text> total = cleo->TextSetPass[QX::reveal_text::kFinal] =
      ui::Label(dialog.body, "0", {{0, 30}, {780, 0}, ui::Gold(120)});
  Animate(total, motion::PopIn(0.4f) + motion::Pulse(0.04f, 1.2f));
  ui::Label(dialog.body, "Already in your balance", {{0, -80}, {700, 0}, ui::Caption(34)});
  ui::PushButton(dialog.body, "Close",
                 {.at = {0, -220}, .size = {440, 140}, .label = "GREAT!", .beckons = true})
      ->OnPress(OPERATION(cleo, ResultPageCLosePublicFunc));
  dialog.popup->back.Add(OPERATION(cleo, ResultPageCLosePublicFunc));
  return dialog.root;
}

}  // namespace

// Needs the layers, the level bar and the controller in place. The controller's bet label is set
// by AddController, so calling this earlier would not pick it up.
void AddRevealBonus(MachineScene& scene, const Ref<QX::CleoGame>& cleo) {
  cleo->TextSetPass[QX::reveal_text::kTotalBet] = scene.controller->textTotalBetREM;
  AddPanel(scene, *cleo);
  cleo->AssetsPassingSet[kIntro] = Intro(scene, cleo);
  cleo->AssetsPassingSet[kResultWindow] = ResultWindow(scene, cleo);
  scene.levelBar->levelUpClosed.Add(OPERATION(cleo, OfferRevealBonus));
  // Runs at every accepted own spin, bonus or not, so CleoGameMainFunc has to tell for itself
  // whether a play is due.
  scene.controller->ownSpinAccepted.Add(OPERATION(cleo, CleoGameMainFunc));
}

}  // namespace scenes
