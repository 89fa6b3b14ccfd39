// From the stopping reels to the end of the result's display.

#include "core/keys.h"
#include "online/facebook_and_playfab_manager.h"
#include "slot/controller/scene_slot_game.h"
#include "slot/dialogs/uisg_splash.h"

namespace QX {

void SceneSlotGame::OnReelStop(int /*reel*/) {
  hold.OnReelStop();
  celebration.HideWInLabelGateANimal = false;
  lights.OnReelStop();
}

void SceneSlotGame::OnSpinEnd() {
  const GameResult& result = Slot->gameResult;
  mirror.Sync();
  machineBonus.OnSpinEnd();
  Hide(StopSpinButton, CoinsFlyUpPAss, WInCommenPackAnimSet[win_anim::kStageMarker]);
  lights.OnSpinEnd();
  if (BonusGMFreeSpinsCount < 1) Show(WildbonusIcoSet[bonus_icon::kRunOver]);
  gods.OnSpinEnd();
  board.OnSpinEnd();
  if (store().IsSet(keys::kSystemBonusGame) && store().IsSet(keys::kBonusGameReadyGate)) {
    classic.Trigger();
  }
  UpdateUI();
  animal.OnSpinEnd(result.SpinWin);
  if (result.SpinWin > 0) {
    SettleWin(result.SpinWin);
  } else if (result.SeriesFinished() && result.GameWin > 0) {
    celebration.OnWin(result.GameWin, 0);
  }
  gods.AfterSpinEnd();
}

// `win` is this spin's own, and already in the balance.
void SceneSlotGame::SettleWin(double win) {
  const GameResult& result = Slot->gameResult;
  ShowDoubleWinButtonFunc();
  record.Publish(win);
  if (!AnimalBonusGAtePass) machineBonus.OnWin(win);
  machineBonus.PlaceMultipliers(win);
  lights.LightUp();
  // A free-spin series is celebrated as a whole, at its end.
  celebration.OnWin(result.SeriesFinished() ? result.GameWin : win, record.ExtraOn(win));
  gods.DressWin();
  board.OnWin();
  Hide(BonusMiddleAnimSets[middle::kCounterBanner]);
  Show(BonusMiddleAnimSets[middle::kWinBanner]);
  record.CreditMultiplier(win);
  FacebookAndPlayFabManager::Instance(game()).UpdateMainLeaderbrdScore(win);
}

void SceneSlotGame::OnSplashShow(int type) { Run(ShowSplashInTurn(type)); }

StepSequence SceneSlotGame::ShowSplashInTurn(int type) {
  // One celebration at a time: a splash that falls due while the big-win banner is up, such as the
  // end of a series after its lines have blinked, waits until the banner has gone.
  if (celebration.Showing()) co_await Until{[&] { return !celebration.Showing(); }};
  Sound(Clip::Fanfare);
  UISGSplash::Show(game(), type);
  board.OnSplashShow(type);
  EnableButtonsInBonus();
}

void SceneSlotGame::OnSplashHide(int type) {
  Run(SlotSplashHide(type, 0.5f));
  EnableButtonsInBonus();
}

StepSequence SceneSlotGame::SlotSplashHide(int type, float delay) {
  if (delay > 0.01f) co_await Seconds{delay};
  EnableButtonsInBonus();
  Slot->EndSplash(static_cast<SplashType>(type));
}

void SceneSlotGame::OnSplashEnd() {
  board.OnSplashEnd();
  if (!Slot->gameResult.InFreeSpin()) {
    if (Slot->gameResult.GameWin > 0.001) Show(btnDouble);
    ButtonEnable(true);
  }
  EnableButtonsInBonus();
}

// The win shown grows by what the balance took, which holds no more than the kit's ceiling.
void SceneSlotGame::OnDoubleGameEnd(double delta) {
  mirror.Sync();
  const double before = Slot->Gold;
  Slot->Gold += delta;
  mirror.Sync();
  Slot->gameResult.GameWin += Slot->Gold - before;
  Win.ChangeTo(Slot->gameResult.GameWin);
  Hide(btnDouble);
}

}  // namespace QX
