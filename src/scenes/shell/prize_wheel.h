#pragma once

#include "shell/rewards/spin_wheel.h"

namespace scenes {

// The wheel's pop-up, to be opened by OpenWheelFunc. `parent` lies at the canvas's origin. In a
// machine, which passes its refresh gate, the wheel is the machines' own.
Ref<SpinWheelMain> BuildPrizeWheel(const Ref<Object>& parent,
                                   const Ref<Object>& refreshGate = nullptr);

}  // namespace scenes
