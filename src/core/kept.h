#pragma once

#include "engine/game.h"

// Keeps the component's object across scene loads as the game's one T. The one it replaces, whose
// bindings ended with an earlier scene, is destroyed.
template <class T>
void KeepInPlaceOfOlder(T& component) {
  Ref<T>& kept = component.game().template Instance<T>();
  if (kept) kept->object().Destroy();
  kept = &component;
  component.object().KeepAcrossScenes();
}
