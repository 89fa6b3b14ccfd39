#pragma once

#include "engine/widgets/text.h"
#include "slot/controller/controller_feature.h"

namespace QX {

// Switches auto-spin on when a press is held for a second.
class HoldToStart : public ControllerFeature {
 public:
  using ControllerFeature::ControllerFeature;

  static constexpr float kSeconds = 1;

  Ref<Object> TEstdeleteButton;    // a hold counts only while this is shown
  Ref<Text> PassingTestTxtDelete;  // the half-seconds held

  void Arm() { AutoSpinActiveGate = true; }
  void WatchPointer();
  void OnReelStop();

 private:
  StepSequence HoldonAutoSpinTimer();

  bool AutoSpinActiveGate = false;
  int HoldOnTimerCount = 0;
};

}  // namespace QX
