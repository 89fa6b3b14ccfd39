#pragma once

#include <optional>

#include "engine/widgets/control.h"
#include "slot/hud/tournament_report.h"

// The bridge from the labels that the kit writes to the HUD that the player sees. A step whose
// source is unbound is skipped.
class GateAdGame : public Component {
 public:
  // Each row runs from source to HUD.
  Ref<Text> GettingBetFromBackENd, SettingBetSingleTo;
  Ref<Text> TotalBetfromMain, TotalBetonBoard;
  Ref<Text> WinamountFromBackEnd, WinAmountfromMain, WinAmountBetonBoard;
  Ref<Text> TotalundBalamceFromBack, TotalWinBalanceFrom, TotalWinBalance;
  Ref<Text> PAssingLevelNumber, LevelNumberNow;
  Ref<Text> FreeSpinPassing, FreeSpinCurrenttxt;
  Ref<Object> WinActiavetdGAte, WheelRunnerImgTwo;
  Ref<Object> FreeSPinGate, FreeSpinKeyCOverImg;

  Ref<Button> ButtonsCoverCaseFrom;
  Ref<Object> ButtonsCoverCase;  // shown while that button cannot be used
  Ref<Text> BonusAmountText, LevelUpBonusAmountText;
  Ref<Text> passingTimeCurrent;  // the time bonus's countdown
  Ref<Object> passingPanel;      // shown for twelve seconds at four marks of it
  Ref<Object> RewardsPanel, BackgroundEarly, REwardTExt;
  TournamentReport tournament{*this};

  static constexpr float kRewardsDelay = 3;  // seconds
  void RewarsPanelOpen();
  void RewarsPanelClose();

 protected:
  void OnStart() override { tournament.Start(); }
  void OnFrame() override;

 private:
  // Reads a label as a number, parsing only when its text has changed.
  class NumberWatch {
   public:
    // True when it has changed and is a number; an empty text is 0.
    bool Changed(const Ref<Text>& label);
    std::optional<double> value;

   private:
    std::optional<std::string> text_;
  };

  void MirrorBet();
  void MirrorWin();
  void MirrorBalance();
  void MirrorButtonCover();
  void ShowVipAmounts();
  void WatchCountdown();
  StepSequence LateOpenRewardPanel();

  bool winGateInside = false, FreespinGateInside = false;  // the picture is due
  NumberWatch betSource_, bet_, winSource_, win_, balance_;
  std::optional<int> VipPoints;
};
