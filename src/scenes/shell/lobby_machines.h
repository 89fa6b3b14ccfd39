#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_service.h"
#include "shell/lobby/machine_entry.h"

namespace scenes {

// A reel machine beyond the lobby's own thirteen, and the name on its tile.
struct MoreMachine {
  KitMachine entry;
  std::string title;  // its machine file's name, in capitals
};

// Every machine file after the lobby's own thirteen whose scene is in the game, by its number: each
// opens at the balance of its least total bet and shares the last recently-played marker. A file
// that cannot be read is left out; its own scene says what is wrong.
std::vector<MoreMachine> MoreMachines(const SceneService& scenes);

// The reel machines of the lobby in its order: its own thirteen whose scenes are in the game, then
// the others. The lab enters them as the lobby does and the ads take turns to show them.
std::vector<KitMachine> LobbyMachines(const SceneService& scenes);
std::vector<int> LobbyMachineIds(const SceneService& scenes);

}  // namespace scenes
