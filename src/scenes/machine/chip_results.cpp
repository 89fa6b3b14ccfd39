// The chip bonus's result panels, and the jackpot panel that crowns a Grand.

#include "scenes/machine/bonus_pieces.h"

namespace scenes {

// Builds the dialogs that close the chip bonus, with or without the Grand, and the one that
// announces the jackpot. Both builders take the same path: a dialog on the popups layer, its
// decoration, then one button and the dialog's back, wired to the same operation on the game. They
// return the dialog's root, which AddChipBonus files among the game's frames.
Ref<Object> ChipResultPanel(const MachineScene& scene, const Ref<QX::CleoGame>& cleo, bool grand) {
  const auto dialog = ui::Dialog(scene.layers.popups, grand ? "ChipGrand" : "ChipResult",
                                 {.size = {900, 760},
                                  .title = grand ? "GRAND JACKPOT!" : "BONUS COMPLETE",
                                  .icon = grand ? "ui/crown" : "ui/money-bag",
                                  .ribbon = grand ? ui::kRed : ui::kBlue});
  if (grand) {
    ui::Rays(dialog.body, {{0, 80}, 1000});
    ui::CoinRain(dialog.root);
  }
  ui::Label(dialog.body, grand ? "YOUR CHIPS AND THE GRAND PAY" : "YOUR CHIPS PAY",
            {{0, 190}, {760, 0}, ui::Heading(48)});
  // The chained assignment files the empty label with the game and keeps it here for the
  // animation. The two versions use separate indexes, so building the Grand panel leaves the plain
  // panel's label in place.
  const auto total =
      cleo->BonusTextSet[grand ? QX::chip_text::kGrandResult : QX::chip_text::kResult] =
          ui::Label(dialog.body, "", {{0, 40}, {780, 0}, ui::Gold(120)});
  Animate(total, motion::PopIn(0.4f) + motion::Pulse(0.04f, 1.2f));
  ui::CoinBurst(dialog.body, {0, 40}, 6);
  ui::PushButton(
      dialog.body, "Collect",
      {.at = {0, -220}, .size = {480, 140}, .label = "COLLECT", .icon = "ui/coin", .beckons = true})
      ->OnPress(OPERATION(cleo, CompleteCLoseBonusFunc));
  // Back runs the same operation as Collect, so neither way out skips the closing of the bonus.
  dialog.popup->back.Add(OPERATION(cleo, CompleteCLoseBonusFunc));
  return dialog.root;
}

Ref<Object> ChipJackpotPanel(const MachineScene& scene, const Ref<QX::CleoGame>& cleo) {
  const auto dialog = ui::Dialog(scene.layers.popups, "Jackpot",
                                 {.size = {900, 700}, .title = "JACKPOT!", .icon = "ui/crown"});
  ui::Rays(dialog.body, {{0, 70}, 900});
  ui::CoinRain(dialog.root);
  Animate(ui::Label(dialog.body, "GRAND", {{0, 90}, {760, 0}, ui::Gold(170)}),
          motion::PopIn(0.4f) + motion::Pulse(0.05f, 1.1f));
  ui::Label(dialog.body, "The Grand jackpot is yours!", {{0, -50}, {780, 0}, ui::Heading(50)});
  ui::PushButton(dialog.body, "Ok", {.at = {0, -210}, .size = {420, 140}, .label = "HOORAY!"})
      ->OnPress(OPERATION(cleo, CloseJackPotPanel));
  dialog.popup->back.Add(OPERATION(cleo, CloseJackPotPanel));
  return dialog.root;
}

}  // namespace scenes
