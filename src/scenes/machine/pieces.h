#pragma once

#include "scenes/machine/machine_scene.h"

// The pieces of a machine scene; machine_scene.cpp lists them in the order of building.
namespace scenes {

void AddKitServices(MachineScene& scene);
void AddReels(MachineScene& scene);
void AddController(MachineScene& scene);
void AddDialogs(MachineScene& scene);
void AddHeader(MachineScene& scene);
void AddReelLights(MachineScene& scene);
void AddStatusStrip(MachineScene& scene);
void AddWinRow(MachineScene& scene);
void AddDeck(MachineScene& scene);
void AddFreeSpinDressing(MachineScene& scene);
void AddTopBar(MachineScene& scene);
void AddLevelBar(MachineScene& scene);
void AddBonusGames(MachineScene& scene);
void AddCelebration(MachineScene& scene);
void AddFirstRunGift(MachineScene& scene);
void AddLowBalancePanel(MachineScene& scene);
void AddRewards(MachineScene& scene);
void AddPrizeWheel(MachineScene& scene);
void AddMachineBonus(MachineScene& scene);
// Parts of it (bonus_result.cpp).
void AddResultWindow(MachineScene& scene);
void AddChips(MachineScene& scene);
// On the run's frame (bonus_props.cpp).
void AddLadder(const MachineScene& scene, const Ref<Object>& frame);
void AddShells(const MachineScene& scene, const Ref<Object>& frame);
void AddVault(const MachineScene& scene, const Ref<Object>& frame);
void AddMagicPicks(MachineScene& scene);
void AddPickAGod(MachineScene& scene);
void AddAdBreaks(MachineScene& scene);

// The machine's soundtrack keeps quiet while the object is live, for a bonus's own music.
void HushSoundtrack(const MachineScene& scene, const Ref<Object>& whileLive);

}  // namespace scenes
