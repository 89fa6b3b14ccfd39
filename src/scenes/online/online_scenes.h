#pragma once

#include "engine/scene/scene_service.h"
#include "online/leaderboard_menu.h"
#include "online/main_menu.h"
#include "online/sample_scene.h"

namespace scenes {

// "Live", laid over every machine, and "Leaderboard", the all-time boards.
void AddOnlineScenes(SceneCatalog& catalog);
// The login screen's way to the social login; `proceed` leads on to the lobby once it is done.
Ref<SampleScene> AddLoginOffer(const Ref<Object>& root, const Ref<Object>& proceed);
// The lobby's profile panel, hidden.
Ref<MainMenu> AddProfilePanel(const Ref<Object>& root);

}  // namespace scenes
