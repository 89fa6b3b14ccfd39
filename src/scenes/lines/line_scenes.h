#pragma once

#include <optional>

#include "engine/scene/scene_service.h"
#include "scenes/lines/line_pieces.h"

class OrvikZevor;
class DropZevor;

namespace scenes {

// The line machines, the VIP club, the classic hall's list and the machine selection.
void AddLineMachines(SceneCatalog& catalog);

namespace lines {
// A reel machine; with a symbol set, the scene stores it as the machine id before anything wakes.
Ref<OrvikZevor> BuildReelMachine(const Ref<Object>& root, std::optional<int> symbolSet,
                                 const Theme& theme);
Ref<DropZevor> BuildDropMachine(const Ref<Object>& root, int symbolSet, const Theme& theme);
void BuildVipClub(const Ref<Object>& root);
void BuildMachineSelection(const Ref<Object>& root);
// The classic hall's list of the five named machines, below the kit lobby's classic tile.
void AddLevelList(const Ref<Object>& root);
// The hall list's level of a named machine, on its scene.
void AddLevelScore(const Ref<Object>& root, std::string_view scene);
}  // namespace lines

}  // namespace scenes
