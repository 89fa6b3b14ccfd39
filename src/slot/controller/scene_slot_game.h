#pragma once

#include "core/kit/qx_number.h"
#include "slot/controller/animal_bonus.h"
#include "slot/controller/balance_mirror.h"
#include "slot/controller/celebration.h"
#include "slot/controller/classic_bonus.h"
#include "slot/controller/gods_run.h"
#include "slot/controller/hold_to_start.h"
#include "slot/controller/jackpot_tiers.h"
#include "slot/controller/reel_lights.h"
#include "slot/controller/scene_objects.h"
#include "slot/controller/status_board.h"
#include "slot/controller/win_record.h"
#include "slot/machine_bonus/machine_bonus.h"
#include "slot/reels/slot_game.h"

namespace QX {

// The controller of a machine scene, at game.Instance<SceneSlotGame>(); it starts after the engine.
// It is the front that the scene binds to and keeps the order of things: start and frame in
// scene_slot_game.cpp, the press in spin_press.cpp, the engine's answers in spin_end.cpp and the
// other buttons in machine_buttons.cpp. The work is done by its features.
class SceneSlotGame : public Component, public SlotSceneObjects {
 public:
  Ref<SlotGame> Slot;

  BalanceMirror mirror{*this};
  JackpotTiers jackpotTiers{*this};
  HoldToStart hold{*this};
  ReelLights lights{*this};
  StatusBoard board{*this};
  WinRecord record{*this};
  Celebration celebration{*this};
  ClassicBonus classic{*this};
  AnimalBonus animal{*this};
  MachineBonus machineBonus{*this};
  GodsRun gods{*this};

  // Raised once the reels turn and the bet is booked; never by a press that starts no spin.
  Event<> spinAccepted;
  Event<> ownSpinAccepted;  // after it, unless the machine pressed by itself

  // What the bonus layers tell each other.
  int JackpotmachineID = 1;
  bool AnimalBonusGAtePass = false;  // the animal bonus is known to run
  bool VampGameONGate = false;       // a machine bonus is triggered or runs
  int BonusGMFreeSpinsCount = 20;    // the gods' games left; at 0 no spin starts

  // Spinning.
  void OnButtonSpin() { Press(Presser::Player); }
  void SpinByItself();
  bool ReelsCovered() const { return IsShown(InBonusGameGate) || IsShown(BoosterRunnerReel); }
  void AutoSpinToggled(bool on);
  void AutoSpinToggledOutCall() { toggleAutoSpin->SetOn(false); }
  void StopSpinButtonHideFunc();
  void CloseNeedMoreCOinsPanel();

  // The answers of the engine and the dialogs.
  void OnReelStop(int reel);
  void OnSpinEnd();
  void OnSplashShow(int type);
  void OnSplashHide(int type);
  void OnSplashEnd();
  void OnDoubleGameEnd(double delta);
  void MessageQuitResult(int result);

  // The other buttons.
  void OnButtonBet() { StepBet(1); }
  void OnButtonBetMInse() { StepBet(-1); }
  void OnButtonLines() { StepLines(1); }
  void OnButtonLinesDecs() { StepLines(-1); }
  void OnButtonMaxLine();
  void OnButtonShop();
  void OnButtonOption();
  void OnButtonPayTable();
  void OnButtonDouble();
  void ButtonEnable(bool enable);
  StepSequence ActiveCardButtonMain() { return SwitchCardButton(true, 1); }
  StepSequence DeactiveCardButtonMain() { return SwitchCardButton(false, 0.73f); }
  StepSequence EndingALlWInANimationsSlower();
  void FreeBonusSPinSTartFUnc() { animal.FreeBonusSPinSTartFUnc(); }
  void FreeBonusSPinENDFUnc() { animal.FreeBonusSPinENDFUnc(); }

  // The offer to double a win by video.
  void ShowDoubleWinButtonFunc() { Show(DoubleWinButtonpck); }
  void HideDoubleWinButtonFunc() { Hide(DoubleWinButtonpck); }
  void OpenDoubleWinMenuPanelFunc();
  void CloseDoubleWinMenuPanelFunc() { Hide(DoubleWinpackSet); }
  void HideDoubleWatchButtonFunc() { Hide(WatchButtonDouble); }

  void UpdateUI();
  void MainBalanceUpdateFUnc();
  void CommonWinAnimFuncMainSpecial() { celebration.CommonWinAnimFuncMainSpecial(); }
  // Sets up a run of the gods' free games, for testing.
  void testbuttonaction();

  bool Busy() const override;

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  enum class Presser { Player, Machine };

  void ResetBonusKeys();
  void StartNumbers();
  void WatchBackKey();
  StepSequence CheckingBothGamesActivated();

  void AutoSpin();
  bool SpinsWait() const;
  // A press now would play a game that is owed: a free spin, a bonus game, or a run's game or the
  // press that ends the run.
  bool PlaysOwedGame() const;
  void Press(Presser presser);
  void ResetForSpin();
  void ResetDressing();
  void PlayGame(Presser presser);
  void Refuse(SlotReturnCode answer);
  void ShowSpinStarted();
  StepSequence CommonReelStopSlower();

  void SettleWin(double win);
  StepSequence ShowSplashInTurn(int type);
  StepSequence SlotSplashHide(int type, float delay);

  void StepBet(int step);
  void StepLines(int step);
  // A free-spin series plays at the stake of the spin that won it.
  bool StakeLocked() const {
    return ReelsCovered() || animal.running() || Slot->gameResult.InFreeSpin();
  }
  void EnableMainButtons(bool enable);
  void EnableButtonsInBonus();
  StepSequence SwitchCardButton(bool usable, float progress);
  void Sound(Clip clip) const;

  QXNumber Win;  // the game's win as shown
};

}  // namespace QX
