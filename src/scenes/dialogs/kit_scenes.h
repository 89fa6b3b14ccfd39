#pragma once

#include "engine/scene/object.h"

namespace scenes {

void BuildIntro(const Ref<Object>& root);
// The classic machine's tile takes the screen down to y = 320; the line machines' list lies below.
void BuildKitLobby(const Ref<Object>& root);

}  // namespace scenes
