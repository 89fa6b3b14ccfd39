/*
 * Collects the scene builders by name from each group of scenes, then wraps them all so that each
 * ends by building a notice board.
 */
#include "scenes/catalog.h"

#include "scenes/ads/ad_scenes.h"
#include "scenes/dialogs/kit_scenes.h"
#include "scenes/kit/panels.h"
#include "scenes/lines/line_scenes.h"
#include "scenes/machine/machine_scene.h"
#include "scenes/online/online_scenes.h"
#include "scenes/shell/shell_scenes.h"

namespace scenes {

SceneCatalog Catalog() {
  SceneCatalog catalog{.first = "Consent"};
  AddStartupRoad(catalog);
  catalog.builders["Intro"] = BuildIntro;
  catalog.builders["Lobby"] = BuildKitLobby;
  AddMachines(catalog);
  AddLineMachines(catalog);
  AddOnlineScenes(catalog);
  AddAdScenes(catalog);

  for (auto& entry : catalog.builders) {
    // The capture copies the old builder before the assignment replaces it; called through
    // `entry`, the wrapper would call itself without end.
    entry.second = [build = entry.second](const Ref<Object>& root) {
      build(root);
      ui::NoticeBoard(root);
    };
  }
  return catalog;
}

}  // namespace scenes
