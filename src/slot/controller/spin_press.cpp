// From the press to the turning reels.

#include "bonus/gods/icon_changer_script.h"
#include "core/ad_context.h"
#include "core/bonus_flags.h"
#include "core/kit/qx_audio_manager.h"
#include "core/last_call.h"
#include "platform/ranges.h"
#include "slot/controller/scene_slot_game.h"
#include "slot/dialogs/departure.h"
#include "slot/dialogs/uisg_message.h"

namespace QX {

void SceneSlotGame::AutoSpin() {
  // The animal games play themselves, whatever the toggle says.
  const bool wanted = (toggleAutoSpin->isOn() || animal.running()) && !game().Shared<LastCall>().on;
  if (!wanted && !Slot->gameResult.InFreeSpin()) return;
  if (Slot->Spinable() && !BonusGameRuns(store()) && !ReelsCovered() && !SpinsWait()) {
    SpinByItself();
  }
}

void SceneSlotGame::SpinByItself() {
  Press(Presser::Machine);
  Restart(&SceneSlotGame::CommonReelStopSlower);
}

// Auto-spin too: a press during a god's show would open the stage again, and the show would never
// end.
bool SceneSlotGame::SpinsWait() const {
  return SpinsHeld(game()) || rng::any_of(spinHolds, IsShown) || machineBonus.HoldsSpins() ||
         gods.StageOpens();
}

void SceneSlotGame::Press(Presser presser) {
  if (SpinsWait()) return;
  if (Slot->InSpin) return Refuse(SlotReturnCode::InSpin);
  // With the network gone the scene is on its way to the offline screen: what is owed still plays,
  // but no paid spin begins, or a player who kept spinning would start bonus after bonus and
  // never arrive.
  if (game().Shared<LastCall>().on && !PlaysOwedGame()) {
    UISGMessage::Show(game(), "No connection",
                      "The machine pauses until the network is back. Your coins are saved.",
                      MsgType::Ok);
    return;
  }
  ResetForSpin();
  if (gods.OnPress()) return;
  if (BonusGMFreeSpinsCount == 0 || ReelsCovered()) return;
  mirror.Sync();
  if (Slot->WouldSpin() != SlotReturnCode::Success) return Refuse(Slot->WouldSpin());
  PlayGame(presser);
}

bool SceneSlotGame::PlaysOwedGame() const {
  return Slot->gameResult.InFreeSpin() || BonusGameRuns(store()) || animal.running() ||
         machineBonus.RunOn();
}

// Clears what the last spin left. This runs for a refused press too, so it uses nothing up.
void SceneSlotGame::ResetForSpin() {
  record.Clear();
  classic.ClassyBonusSystemFuncRESET();
  hold.Arm();
  lights.Reset();
  celebration.Reset();
  ResetDressing();
  store().Set(keys::kBonusGameReadyGate, 0);
  store().Set(keys::kBonusWild3XGameReadyGate, 0);
  store().Set(keys::kBonusWild3XGameReadyGateZeus, 0);
  store().Set(keys::kLoopLockIcoAnim, 1);
}

void SceneSlotGame::ResetDressing() {
  if (IsShown(DOwnCoinsPAss)) Show(CoinsFlyUpPAss);
  HideDoubleWinButtonFunc();
  Show(BonusMiddleAnimSets[middle::kPlaying], WInCommenPackAnimSet[win_anim::kSpinBegun]);
  Replay(Entries(WInCommenPackAnimSet, win_anim::kReelSweeps, kReels));
  Hide(BonusMiddleAnimSets[middle::kLinePreview], SplashBlinkCommon,
       std::span{WildbonusIcoSet}.subspan(bonus_icon::kResultMark));
  if (IsShown(BonusMiddleAnimSets[middle::kStageBanner])) {
    Show(WInCommenPackAnimSet[win_anim::kStageMarker]);
  }
}

// The engine will take this spin, so whatever counts a game or draws a trigger belongs here.
void SceneSlotGame::PlayGame(Presser presser) {
  machineBonus.OnPress();
  const SlotReturnCode answer = Slot->Spin();
  if (answer != SlotReturnCode::Success) return Refuse(answer);
  gods.OnSpinAccepted();
  if (gods.IConChangerPack) gods.IConChangerPack->ClearOnSpinButon();
  mirror.Sync();
  animal.OnSpinAccepted();
  ShowSpinStarted();
  spinAccepted.Raise();
  if (presser == Presser::Player) ownSpinAccepted.Raise();
}

void SceneSlotGame::Refuse(SlotReturnCode answer) {
  if (answer == SlotReturnCode::InSpin) {
    if (!ReelsCovered()) UISGMessage::Show(game(), "Error", "Slot is in spin now.", MsgType::Ok);
    return;
  }
  btnSpin->interactable = false;  // until the panel is closed
  UISGMessage::Show(game(), "Error", "Not enough gold.", MsgType::Ok);
  NoteAdContext(store(), AdContext::OutOfCoins);
  Show(MoreCoinsNeedPanel);
}

void SceneSlotGame::ShowSpinStarted() {
  Sound(Clip::SpinStart);
  QXAudioManager::SoundPlaySPinSet(game(), Clip::ReelsTurning);
  SetText(WinamountFOrLiveUpdate, "0");
  Show(StopSpinButton, MainGateForLiveUpdate, GateUpdateScoreLive);
  Hide(btnDouble);
  ButtonEnable(false);
  board.OnSpinStart();
  UpdateUI();
  Win.End();  // counting the last win back down would look like a loss
}

StepSequence SceneSlotGame::CommonReelStopSlower() {
  co_await Seconds{0.3};
  store().Set(keys::kStartRunGate, 1);
}

void SceneSlotGame::AutoSpinToggled(bool on) {
  if (!on || !ReelsCovered()) SetShown(ToogleAutoSpin, on);
}

void SceneSlotGame::StopSpinButtonHideFunc() {
  AutoSpinToggledOutCall();
  Hide(StopSpinButton);
}

void SceneSlotGame::CloseNeedMoreCOinsPanel() {
  Hide(MoreCoinsNeedPanel);
  if (!Slot->InSpin) ButtonEnable(true);
}

}  // namespace QX
