#pragma once

#include "bonus/cleo/cleo_game.h"
#include "scenes/machine/machine_scene.h"

// The bonus games of a machine scene, as its file switches them on.
namespace scenes {

void AddChipBonus(MachineScene& scene, const Ref<QX::CleoGame>& cleo);
void AddRevealBonus(MachineScene& scene, const Ref<QX::CleoGame>& cleo);
void AddClassicBonus(MachineScene& scene);

}  // namespace scenes
