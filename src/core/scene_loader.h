#pragma once

#include <string>

#include "engine/widgets/control.h"

// Waits a second, then loads `scene` in the background and enters it once it is ready. `bar`, when
// bound, follows the progress.
StepSequence LoadingSceneRealProgress(Game& game, std::string scene, Ref<Slider> bar = nullptr);

// Destroys the kept player state and online manager, so that the next scene makes them afresh.
void DestroyPlayerObjects(Game& game);
