#pragma once

#include "bonus/gods/icon_changer_script.h"
#include "scenes/machine/pieces.h"

// The parts of the pick-a-god bonus in a machine scene.
namespace scenes {

void AddGodReveal(const MachineScene& scene, QX::IconCHangerScript& gods);
void AddGodsRun(const MachineScene& scene);
void AddGodShows(const MachineScene& scene);
void AddGodScreens(const MachineScene& scene, QX::IconCHangerScript& gods);

}  // namespace scenes
