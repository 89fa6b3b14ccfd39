#include "core/keys.h"
#include "scenes/dialogs/kit_scenes.h"
#include "scenes/lines/line_scenes.h"

namespace scenes {

void AddLineMachines(SceneCatalog& catalog) {
  using lines::Theme;
  catalog.builders["2"] = [](const Ref<Object>& root) {
    const int id = root->game().store().Get(keys::kActiveLiveMachneID);
    lines::BuildReelMachine(
        root, std::nullopt,
        {"LUCKY " + std::to_string(id), "line-" + std::to_string(id % 5 + 1), Rgb(0x1c4c8c)});
  };
  catalog.builders["VazereRid"] = [](const Ref<Object>& root) {
    lines::BuildReelMachine(root, 1, {"VAZERE RID", "line-1", Rgb(0xa8142e)});
  };
  catalog.builders["OrvikLuck"] = [](const Ref<Object>& root) {
    lines::BuildReelMachine(root, 7, {"ORVIK LUCK", "line-3", Rgb(0x6a3a14)});
  };
  catalog.builders["DeroDuze"] = [](const Ref<Object>& root) {
    lines::BuildDropMachine(root, 5, {"DERO DUZE", "line-2", Rgb(0x14606a)});
  };
  catalog.builders["RoruRoride"] = [](const Ref<Object>& root) {
    lines::BuildDropMachine(root, 11, {"RORU RORIDE", "line-5", Rgb(0x3c5a14)});
  };
  catalog.builders["VIPClub"] = lines::BuildVipClub;
  catalog.builders["InterGameMoods"] = lines::BuildMachineSelection;
  catalog.builders["Lobby"] = [](const Ref<Object>& root) {
    BuildKitLobby(root);
    lines::AddLevelList(root);
  };
  catalog.builders["vorozerAdoviv"] = [](const Ref<Object>& root) {
    lines::BuildReelMachine(root, 8, {"VOROZER ADOVIV", "line-4", Rgb(0x8c1c3c)});
  };
}

}  // namespace scenes
