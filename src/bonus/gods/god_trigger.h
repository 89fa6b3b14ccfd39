#pragma once

#include "engine/scene/behaviour.h"

namespace QX {

class IconCHangerScript;

// The scatter reveal that the pick-a-god bonus plays over the reels at every accepted spin, and
// the lightning that leads from a trigger to the boxes.
//
// Six steps 0.57 s apart: steps 2 to 5 may each show a scatter on reels 1 to 4 (one chance in
// seven), step 6 counts them. Three scatters trigger at once, two start a boost that a scatter on
// reel 5 completes one time in six. While a trigger waits, spin presses are held, so that no new
// spin can take it away; a trigger that finds the machine's own free spins or another bonus under
// way waits for them to end.
class GodTrigger : public Feature {
 public:
  explicit GodTrigger(IconCHangerScript& owner);

  void ClearOnSpinButon();
  void RandomGeneratorReloader();
  // The lightning again, after a run of free games, leading to the next visit of the boxes.
  void LightningAgain();
  // The boost sign never shows beside the machine's own free spins.
  void FollowFreeSpins();
  bool pending() const { return pending_; }

  int WinPathGate = 0;                        // this spin's reveal was evaluated
  int RandomRaw = 0;                          // the last draw
  int BonusWinCount = 0;                      // scatters counted in this spin
  int RandomLoopGateTwo = 0;                  // the reveal's step, 0 at each spin
  int BonusBoostWIn = 0, BonusDirectWIn = 0;  // which trigger path runs
  int BonusGameSelectedType = 1;              // cleared by the first trigger wait that fires
  int MagicBonusGameon = 0, CleoBonusGameON = 0;

 private:
  StepSequence RandomGenerator();
  void RevealScatter(int reel);
  void Evaluate();
  StepSequence FinalBonusWinInBoost();
  StepSequence FinalBonusWinNormal();
  // Both ways into the pick screen: its music and sounds, the scatters' dance, and `lightning`.
  void CallTheGods(StepSequence (GodTrigger::*lightning)());
  StepSequence WaitItsTurn();
  StepSequence GorillaSoundFunc();
  StepSequence ResetClearAuto();
  StepSequence LightningEffectAnim();
  StepSequence LightningEffectAnimTwo();
  StepSequence Lightning();
  void Hold(bool hold);
  void ClearReveal();
  bool OtherBonusRuns() const;
  bool MachineIsTaken() const;

  IconCHangerScript& gods;
  bool pending_ = false;  // a trigger was found and has not yet reached the lightning
};

}  // namespace QX
