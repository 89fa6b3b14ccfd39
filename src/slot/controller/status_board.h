#pragma once

#include <utility>

#include "engine/widgets/text.h"
#include "slot/controller/controller_feature.h"

namespace QX {

// Tells what the machine is doing: ready, spinning, paying, or playing free spins.
class StatusBoard : public ControllerFeature {
 public:
  using ControllerFeature::ControllerFeature;

  Ref<Object> ReadyTextArrows, SpinningtextArrows, WinTextonBoard, FreeSpinsSet;
  Ref<Object> BoardLightSpinningSingle, BoardLightSpinningDouble;  // at rest, and while spinning
  Ref<Object> FreeSpinBackground;                                  // for the length of a series
  Ref<Text> FreeSpinTextUpdate;                                    // "3/10"
  Ref<Text> textInfo;

  void OnBetChanged();
  void OnSpinStart();
  void OnSpinEnd();
  void OnWin();
  void OnSplashShow(int type);
  void OnSplashEnd();
  void FollowFreeSpins();

 private:
  std::string Progress() const;

  std::pair<int, int> labelled_;  // the count and total that FreeSpinTextUpdate shows
};

}  // namespace QX
