#include "scenes/machine/pieces.h"
#include "scenes/shell/prize_wheel.h"
#include "slot/dialogs/departure.h"

namespace scenes {

void AddPrizeWheel(MachineScene& scene) {
  const Ref<SpinWheelMain> wheel = BuildPrizeWheel(scene.layers.popups, scene.refreshGate);
  SideButton(
      scene, "Wheel",
      {.at = place::kWheel, .label = "WHEEL", .icon = "ui/ferris-wheel", .color = ui::kViolet})
      ->OnPress(OPERATION(wheel, OpenWheelFunc));
  // The machine is not left while a chip is still owed its prize.
  scene.dialogs.departure->bonusSigns.push_back(wheel->WHeelSet);
}

}  // namespace scenes
