/*
 * Works out which reel machines the lobby can offer by checking the fixed entries and the machine
 * scenes against the scenes in the game. Nothing is cached: each call builds its list afresh and
 * reads the further machine files again, and the list of ids is drawn from the full list.
 */
#include "scenes/shell/lobby_machines.h"

#include <algorithm>
#include <cctype>

#include "platform/ranges.h"
#include "slot/machine/machine_file.h"

namespace scenes {

std::vector<MoreMachine> MoreMachines(const SceneService& scenes) {
  constexpr int kSharedMarker = 10;
  std::vector<MoreMachine> machines;
  for (const std::string& scene : MachineScenes()) {
    const bool known = rng::any_of(kKitMachines, [&](const KitMachine& machine) {
      return std::to_string(machine.id) == scene;
    });
    if (known || !scenes.Has(scene)) continue;
    MachineFile file;
    try {
      file = LoadMachine(scene);
    } catch (const MachineFileError&) {
      continue;
    }
    if (std::to_string(file.id) != scene) continue;  // the kit's own, under another name
    // The least total bet is the first bet on every line, so the file has to list its lowest bet
    // first: 50 over 20 lines gives 1000.
    const double least = file.bets.front() * static_cast<double>(file.lines.size());
    std::string title = file.name;
    // The unsigned char parameter keeps bytes above 127 from reaching toupper as negative values,
    // which it does not accept.
    rng::transform(title, title.begin(), [](unsigned char c) { return std::toupper(c); });
    machines.push_back({{file.id, least, kSharedMarker}, std::move(title)});
  }
  return machines;
}

std::vector<KitMachine> LobbyMachines(const SceneService& scenes) {
  std::vector<KitMachine> machines;
  for (const KitMachine& machine : kKitMachines) {
    if (scenes.Has(std::to_string(machine.id))) machines.push_back(machine);
  }
  for (const MoreMachine& more : MoreMachines(scenes)) machines.push_back(more.entry);
  return machines;
}

std::vector<int> LobbyMachineIds(const SceneService& scenes) {
  std::vector<int> ids;
  for (const KitMachine& machine : LobbyMachines(scenes)) ids.push_back(machine.id);
  return ids;
}

}  // namespace scenes
