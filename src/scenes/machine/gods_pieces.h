#pragma once

#include "bonus/gods/icon_changer_script.h"
#include "scenes/machine/pieces.h"

// The parts of the pick-a-god bonus in a machine scene.
namespace scenes {

inline constexpr Color kGodsThunder = Rgb(0x8fd0ff);

// The storm that holds the bonus's screens, with its intro; it is the bonus's pop-up.
Ref<Object> AddGodStorm(const MachineScene& scene, QX::IconCHangerScript& gods);
void AddGodReveal(const MachineScene& scene, QX::IconCHangerScript& gods);
void AddGodsRun(const MachineScene& scene);
void AddGodShows(const MachineScene& scene);
void AddGodScreens(const MachineScene& scene, QX::IconCHangerScript& gods);

}  // namespace scenes
