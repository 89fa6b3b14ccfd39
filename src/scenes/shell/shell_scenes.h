#pragma once

#include "engine/scene/scene_service.h"

namespace scenes {

// The road from launch to the lobby, and the offline screen.
void AddStartupRoad(SceneCatalog& catalog);
void BuildLobby(const Ref<Object>& root);

}  // namespace scenes
