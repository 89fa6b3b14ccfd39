#pragma once

#include "engine/scene/scene_service.h"

namespace scenes {

// "AdViewScene": the house promotions, and the door to the live tournament.
void AddAdScenes(SceneCatalog& catalog);

}  // namespace scenes
