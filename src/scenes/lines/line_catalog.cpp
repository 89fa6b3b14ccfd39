#include "core/keys.h"
#include "scenes/dialogs/kit_scenes.h"
#include "scenes/lines/line_scenes.h"

namespace scenes {
namespace {

// The multi machine's looks by its live machine id, named as on the lobby's tiles; an id without
// one of its own is shown by its number.
struct MultiLook {
  int id;
  std::string_view title;
  std::uint32_t frame;
};
constexpr std::array<MultiLook, 8> kMultiLooks{{{11, "HONEY HIVE", 0xb87a10},
                                                {12, "PANDA GROVE", 0x2a7a3c},
                                                {13, "FOX FOREST", 0x8a4a14},
                                                {14, "OCTO REEF", 0x14607a},
                                                {15, "CACTUS CREEK", 0x6a8a24},
                                                {16, "CANDY CLOUD", 0xc04a8a},
                                                {17, "SPOOKY HOLLOW", 0x3a1a5a},
                                                {18, "UNICORN SKY", 0x5a4ac0}}};

lines::Theme MultiTheme(int id) {
  const auto look = std::ranges::find(kMultiLooks, id, &MultiLook::id);
  const std::string music = "line-" + std::to_string(id % 5 + 1);
  if (look == kMultiLooks.end()) return {"LUCKY LINES", music, Rgb(0x1c4c8c)};
  return {std::string(look->title), music, Rgb(look->frame), ui::kGold,
          "line_looks/multi-" + std::to_string(id)};
}

}  // namespace

void AddLineMachines(SceneCatalog& catalog) {
  catalog.builders["2"] = [](const Ref<Object>& root) {
    const int id = root->game().store().Get(keys::kActiveLiveMachneID);
    lines::BuildReelMachine(root, std::nullopt, MultiTheme(id));
  };
  catalog.builders["VazereRid"] = [](const Ref<Object>& root) {
    lines::BuildReelMachine(
        root, 1, {"VAZERE RID", "line-1", Rgb(0xa8142e), ui::kGold, "line_looks/vazere"});
    lines::AddLevelScore(root, "VazereRid");
  };
  catalog.builders["OrvikLuck"] = [](const Ref<Object>& root) {
    lines::BuildReelMachine(root, 7,
                            {"ORVIK LUCK", "line-3", Rgb(0x6a3a14), ui::kGold, "line_looks/orvik"});
    lines::AddLevelScore(root, "OrvikLuck");
  };
  catalog.builders["DeroDuze"] = [](const Ref<Object>& root) {
    lines::BuildDropMachine(root, 5,
                            {"DERO DUZE", "line-2", Rgb(0x14606a), ui::kGold, "line_looks/dero"});
    lines::AddLevelScore(root, "DeroDuze");
  };
  catalog.builders["RoruRoride"] = [](const Ref<Object>& root) {
    lines::BuildDropMachine(root, 3,
                            {"RORU RORIDE", "line-5", Rgb(0x3c5a14), ui::kGold, "line_looks/roru"});
    lines::AddLevelScore(root, "RoruRoride");
  };
  catalog.builders["VIPClub"] = lines::BuildVipClub;
  catalog.builders["InterGameMoods"] = lines::BuildMachineSelection;
  catalog.builders["Lobby"] = [](const Ref<Object>& root) {
    BuildKitLobby(root);
    lines::AddLevelList(root);
  };
  catalog.builders["vorozerAdoviv"] = [](const Ref<Object>& root) {
    lines::BuildReelMachine(
        root, 8, {"VOROZER ADOVIV", "line-4", Rgb(0x8c1c3c), ui::kGold, "line_looks/vorozer"});
    lines::AddLevelScore(root, "vorozerAdoviv");
  };
}

}  // namespace scenes
