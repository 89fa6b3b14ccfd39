/*
 * Registers a builder for each line machine scene, for the lobby and for the machine selection,
 * under the scene's name. A builder runs when its scene is built and fills the root it is given.
 * The multi machine picks its look at that moment from the stored machine id, while the named
 * machines carry a fixed symbol set and theme. Those named machines then pass their own scene name
 * to AddLevelScore, which adds the level and the first-visit bonus.
 */
#include "core/keys.h"
#include "platform/ranges.h"
#include "scenes/dialogs/kit_scenes.h"
#include "scenes/lines/line_scenes.h"

namespace scenes {
namespace {

// The multi machine's looks by its symbol set, the live machine id: the eight of the lobby's tiles,
// named as there, the sets of the named machines in those machines' looks, and a look for each
// set that no route opens. Any other id is shown as the plain multi machine.
struct MultiLook {
  int id;
  std::string_view title;
  std::uint32_t frame;
  std::string_view look;  // none: "line_looks/multi-" and the id
};
// The named machines' titles, frame colours and looks are written again in their builders below,
// so a change to one of them belongs in both places.
constexpr std::array<MultiLook, 19> kMultiLooks{
    {{0, "VIP CLUB", 0x2a1040, "line_looks/vip"},
     {1, "VAZERE RID", 0xa8142e, "line_looks/vazere"},
     {2, "DOLPHIN BAY", 0x14508a, ""},
     {3, "RORU RORIDE", 0x3c5a14, "line_looks/roru"},
     {4, "SUGAR RUSH", 0xa83468, ""},
     {5, "DERO DUZE", 0x14606a, "line_looks/dero"},
     {6, "WIZARD WELL", 0x4a1a8a, ""},
     {7, "ORVIK LUCK", 0x6a3a14, "line_looks/orvik"},
     {8, "VOROZER ADOVIV", 0x8c1c3c, "line_looks/vorozer"},
     {9, "SPRING DELL", 0x3a8a2a, ""},
     {10, "FROST PEAK", 0x2a6aa0, ""},
     {11, "HONEY HIVE", 0xb87a10, ""},
     {12, "PANDA GROVE", 0x2a7a3c, ""},
     {13, "FOX FOREST", 0x8a4a14, ""},
     {14, "OCTO REEF", 0x14607a, ""},
     {15, "WOLF WOODS", 0x24346a, ""},
     {16, "CANDY CLOUD", 0xc04a8a, ""},
     {17, "SPOOKY HOLLOW", 0x3a1a5a, ""},
     {18, "UNICORN SKY", 0x5a4ac0, ""}}};

lines::Theme MultiTheme(int id) {
  const auto look = rng::find(kMultiLooks, id, &MultiLook::id);
  // Ids 0 to 4 give line-1 to line-5, then the tracks repeat: id 7 gives line-3. An id with no
  // look still gets its track.
  const std::string music = "line-" + std::to_string(id % 5 + 1);
  if (look == kMultiLooks.end()) return {"LUCKY LINES", music, Rgb(0x1c4c8c)};
  // Id 2 has no look of its own and gives "line_looks/multi-2"; id 3 gives "line_looks/roru".
  const std::string art =
      look->look.empty() ? "line_looks/multi-" + std::to_string(id) : std::string(look->look);
  return {std::string(look->title), music, Rgb(look->frame), ui::kGold, art};
}

}  // namespace

void AddLineMachines(SceneCatalog& catalog) {
  catalog.builders["2"] = [](const Ref<Object>& root) {
    // Read on each build, so this one scene can open as a different machine each time.
    const int id = root->game().store().Get(keys::kActiveLiveMachneID);
    lines::BuildReelMachine(root, std::nullopt, MultiTheme(id));
  };
  catalog.builders["VazereRid"] = [](const Ref<Object>& root) {
    lines::BuildReelMachine(
        root, 1, {"VAZERE RID", "line-1", Rgb(0xa8142e), ui::kGold, "line_looks/vazere"});
    // The name has to match an entry of the hall's list. For an unlisted name AddLevelScore
    // returns without adding anything, so a misspelling costs the machine its level and bonus
    // without an error.
    lines::AddLevelScore(root, "VazereRid");
  };
  catalog.builders["OrvikLuck"] = [](const Ref<Object>& root) {
    lines::BuildReelMachine(root, 7,
                            {"ORVIK LUCK", "line-3", Rgb(0x6a3a14), ui::kGold, "line_looks/orvik"});
    lines::AddLevelScore(root, "OrvikLuck");
  };
  catalog.builders["DeroDuze"] = [](const Ref<Object>& root) {
    // The 5 is the symbol set, not the level; the hall lists this machine as level 2.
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
    // The kit's lobby comes first: AddLevelList draws on the same root and asks it for a
    // QXSetting, which it does not add itself.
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
