#pragma once

#include "engine/widgets/text.h"
#include "slot/controller/controller_feature.h"

namespace QX {

// Tells the bonus games, the video offer and the tournament what a spin won, and pays what the
// free-games multiplier adds to it. In a free-spin series that is each spin's own win.
class WinRecord : public ControllerFeature {
 public:
  using ControllerFeature::ControllerFeature;

  Ref<Text> PassDoubleNormlWIntxt, PassDouble2xWIntxt;  // the video offer: the win, and twice it
  Ref<Text> BonusGMWinAmountTxt;
  int bonusRewardCount = 1;  // the free-games multiplier

  void Clear();
  void Publish(double win);
  double ExtraOn(double win) const { return win * (bonusRewardCount - 1); }
  void CreditMultiplier(double win);
};

}  // namespace QX
