#pragma once

#include "core/ledger.h"
#include "engine/scene/behaviour.h"
#include "linemachines/template_data.h"

class OrvikZevor;

// The reel machine's pick bonus: a VIP-tier award at once, then the player picks objects for the
// coins they hold. It keeps one timeline: picks are taken for 4.1 s, and it ends once, a second
// after the last pick or after that time, whichever comes first.
class PickBonus : public Feature {
 public:
  explicit PickBonus(OrvikZevor& machine);

  BonusInfo bonusInfo;
  int tempBonusState = 0;  // picks won by the last evaluation
  bool inBonusGame = false;
  int picks = 0;  // left
  float bonusWinnings = 0;
  float fadeValue = 1;  // the opacity that the fade objects move toward
  int VipPoints = 0;
  Ref<Text> timeLeftText;  // the whole seconds left to pick, while picks are taken

  // Picks are taken for this long from the bonus's start.
  static constexpr double kPickSeconds = 4.1;

  // From the award to the moment the reels are back.
  bool running() const { return running_; }
  void Start();
  // True when the click went to the picks.
  bool ClickBonus(Vec2 point);
  void Frame();

 private:
  StepSequence BonusFade();
  StepSequence EndBonusGame();
  void CheckPicks();
  void ResetItems(bool pickable);
  // Once no pick can be taken, the chests left and the count go, and the picked values stay.
  void ClosePicks();

  OrvikZevor& machine_;
  bool running_ = false;
  Earning run_;  // from Start until the reels are back
  bool ending_ = false;
  double picksEndAt_ = 0;  // game time
};
