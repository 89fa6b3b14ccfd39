#pragma once

#include "slot/controller/controller_feature.h"
#include "slot/controller/scene_objects.h"

namespace QX {

// How a celebration counts up to a win.
struct CountPace {
  double seconds;  // between steps
  double step;     // coins

  static CountPace For(double win);
};

// The banner that counts a large win up through its big, mega and epic stages. It only shows: the
// win is paid before it begins, and the next spin press cuts it short.
class Celebration : public ControllerFeature {
 public:
  using ControllerFeature::ControllerFeature;

  Ref<Object> normalWinHeadbar;  // shown until the count has ended
  Ref<Text> GlobalWintext;
  Ref<Object> JackpotPanelp;
  Objects<3> MegaWinSoundsGate;  // the first of these to appear after a win has a sound

  double NowWinAmountPass = 0;          // the win being celebrated
  bool HideWInLabelGateANimal = false;  // count without the banner

  void Reset();
  // Whether its banner is on the screen.
  bool Showing() const { return IsShown(Part(win_anim::kBanner)); }
  // Celebrates the win if it is large enough; `extra` is what a multiplier adds to it.
  void OnWin(double win, double extra);
  void FollowCount();
  void CommonWinAnimFuncMain();
  void CommonWinAnimFuncMainSpecial();

 private:
  void Begin();
  StepSequence CommonWinAnimFuncMainFirstRun();
  StepSequence FinelWinTimer();
  void RaiseStage(double count);
  void EndCount();
  StepSequence WinMenuHideDelay();
  StepSequence BreakSoundEffect();
  void SoundStageOnce(bool& lock);
  void Shake(bool shake);
  const Ref<Object>& Part(win_anim::Index index) const;

  double TotalBetForWin = 0;
  bool SoundGateUpdate = false;
  bool SoundLockerCndbase = false, megawinlock = false, epicwinlock = false;
};

}  // namespace QX
