#pragma once

#include "engine/scene/scene_service.h"

namespace scenes {

// Every scene of the game, by name.
SceneCatalog Catalog();

}  // namespace scenes
