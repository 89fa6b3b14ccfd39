// Every button but the one that spins.

#include "core/bonus_flags.h"
#include "slot/controller/scene_slot_game.h"
#include "slot/dialogs/uisg_option.h"
#include "slot/dialogs/uisg_pay_table.h"
#include "slot/dialogs/uisg_shop.h"
#include "slot/double_up/ui_double_game.h"

namespace QX {
namespace {

// Buttons that the scene leaves unbound are skipped.
void Enable(std::span<const Ref<Button>> buttons, bool enable) {
  for (const Ref<Button>& button : buttons) {
    if (button) button->interactable = enable;
  }
}

}  // namespace

// The animal free spins play at a total bet of 0, which a change of stake would undo.
void SceneSlotGame::StepBet(int step) {
  // Checked before anything else, so a locked press makes no sound and leaves the board alone.
  if (StakeLocked()) return;
  board.OnBetChanged();
  Sound(Clip::MachineButton);
  // The step is 1 or -1 and is passed on without a range check here; UpdateUI then shows the bet
  // that the engine holds, and picks the jackpot tier for the new total.
  Slot->BetSet(Slot->Bet + step);
  UpdateUI();
}

void SceneSlotGame::StepLines(int step) {
  if (StakeLocked()) return;
  Hide(BonusMiddleAnimSets[middle::kPlaying]);
  // The preview takes the place of the playing display, and starts over at each step.
  Replay(BonusMiddleAnimSets[middle::kLinePreview]);
  Sound(Clip::MachineButton);
  Slot->LineSet(Slot->Line + step);
  UpdateUI();
}

void SceneSlotGame::OnButtonMaxLine() {
  if (StakeLocked()) return;
  Sound(Clip::MachineButton);
  // The size of Lines is the highest line count, so this selects all of them at once.
  Slot->LineSet(static_cast<int>(Slot->Lines.size()));
  UpdateUI();
}

void SceneSlotGame::OnButtonShop() {
  Sound(Clip::MachineButton);
  UISGShop::Show(game());
}

void SceneSlotGame::OnButtonOption() {
  Sound(Clip::MachineButton);
  UISGOption::Show(game());
}

void SceneSlotGame::OnButtonPayTable() {
  Sound(Clip::MachineButton);
  UISGPayTable::Show(game(), Slot);
}

void SceneSlotGame::OnButtonDouble() {
  Sound(Clip::MachineButton);
  Hide(PassTakeButton, ResultWindow, LoseResultWindowPack);
  // The stake of the double-up is the win of the engine's last result, not the amount counting up
  // on screen.
  UIDoubleGame::Show(game(), Slot->gameResult.GameWin);
}

void SceneSlotGame::OpenDoubleWinMenuPanelFunc() {
  if (DoubleWinpackSet) Show(DoubleWinpackSet, WatchButtonDouble);
}

void SceneSlotGame::ButtonEnable(bool enable) {
  EnableMainButtons(enable);
  if (store().Get(keys::kBonusGameNowLive) == 0 || store().Get(keys::kMagicBonusGameOn) == 0 ||
      store().Get(keys::kCleoBonusGameON) == 0) {
    Enable(MachineButtonSet, enable);
  }
}

// The spin button is among these, so disabling them also keeps the player from pressing spin.
void SceneSlotGame::EnableMainButtons(bool enable) {
  Enable(std::array{btnBuy, btnMenu, btnPayTable, btnMaxLine, btnLines, btnBet, btnSpin}, enable);
}

// A bonus game's spins are the player's to press, without waiting for the result's display.
void SceneSlotGame::EnableButtonsInBonus() {
  // While the reels turn the buttons are left as they are.
  if (BonusGameRuns(store()) && !Slot->InSpin) ButtonEnable(true);
}

StepSequence SceneSlotGame::EndingALlWInANimationsSlower() {
  co_await Seconds{3};
  EnableMainButtons(true);
}

// Both changes come 30 seconds after the call: the slider goes to 1 with a usable button and to
// 0.73 with a disabled one.
StepSequence SceneSlotGame::SwitchCardButton(bool usable, float progress) {
  co_await Seconds{30};
  if (ProgressSlider) ProgressSlider->SetValue(progress);
  Enable(std::array{CardgameButton}, usable);
}

}  // namespace QX
