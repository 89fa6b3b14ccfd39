#pragma once

#include <array>

#include "bonus/magic/magic_tables.h"
#include "bonus/magic/magic_trigger.h"
#include "core/ledger.h"
#include "engine/scene/behaviour.h"

namespace QX {

class SlowLoder;

// The magic pick bonus. Each spin the player presses has one chance in fourteen to light a trigger
// icon; the press that lights the third plays the first of ten bonus spins, free spins of the
// machine in which four picks are drawn. Three equal jackpot symbols among them win that jackpot,
// else their cash is won; the press after the tenth pays the bonus total.
//
// A bonus spin is settled 9 s after its last pick, or at once by the next press, so that a quick
// player loses nothing.
class MagicPick : public Feature {
 public:
  explicit MagicPick(SlowLoder& owner);

  void Start();
  void MagicBonusTriggerFunc();
  void ResultPageCLosePublicFunc();

  bool live() const { return MagicBonusLive; }
  bool Busy() const;

  MagicTrigger trigger;
  float ProgressDownCount = 1;  // the bar: a tenth goes with each bonus spin
  bool MagicBonusLive = false;
  Earning run;       // from the start until the result page closes
  int WinIDPP = 20;  // the pick being shown
  int GrandWInP = 45'388'562, MajorWinP = 776'500, MinorWinP = 230'850;
  int GrandWinPass = 0, MajorWinPass = 0, MinorWinPass = 0;  // won in this bonus
  double TotalMoneyPrizeWon = 0;
  int MainBonusIsOn = 0, CleoBonusGameON = 0;
  bool BigWinGate = false;  // this bonus spin won a jackpot
  double BonusGMWinPassFinalMain = 0;
  int Winitteretaor = 0;  // the count-up
  bool MinorSoundGate = true, MajorSoundGate = true, GrandSoundGate = true;

 private:
  void ResetBonusSpin();
  // The press that lit the last icon starts it.
  void StartBonus();
  StepSequence MagicBonusStartingFUnc();
  StepSequence BonusIconPopUpAndActions();
  void DrawPick();
  StepSequence SoundSlowerFunc();
  StepSequence WinCaluclationFUnc();
  void Settle();
  // What the bonus spins settled so far have won; the store keeps it for the next launch, should
  // the bonus be cut off.
  double Won() const;
  void WinJackpot(int amount, int& pass, bool grand);
  void WinCash(int cash);
  void AnnounceWin(int amount);
  void StartCount(int amount);
  StepSequence WInTextUpdateCalculate();
  void EndCount();
  void EndBonus();
  void ResultCalculationfinal();

  SlowLoder& magic;
  magic_rules::Tally tally_;  // of the bonus spin under way
  int picks_ = 0;             // drawn in it
  bool unsettled_ = false;    // it has picks that have not been paid
  int counted_ = 0;           // what the count-up runs to
};

}  // namespace QX
