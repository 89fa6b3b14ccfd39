#pragma once

#include "bonus/cleo/cleo_game.h"
#include "scenes/machine/machine_scene.h"

// The bonus games of a machine scene, as its file switches them on.
namespace scenes {

void AddChipBonus(MachineScene& scene, const Ref<QX::CleoGame>& cleo);
void AddRevealBonus(MachineScene& scene, const Ref<QX::CleoGame>& cleo);
void AddClassicBonus(MachineScene& scene);

// The chip bonus's result, with or without the Grand; its close hands the total to the machine.
Ref<Object> ChipResultPanel(const MachineScene& scene, const Ref<QX::CleoGame>& cleo, bool grand);
// Shown once the machine has celebrated a total that took the Grand.
Ref<Object> ChipJackpotPanel(const MachineScene& scene, const Ref<QX::CleoGame>& cleo);

}  // namespace scenes
