/*
 * Makes ready-made operations that show or hide an object or load a scene. Each is owned by what
 * Errands::Of gives for the object, so Event::Raise skips it once that owner is gone.
 */
#include "engine/scene/operation.h"

#include "engine/game.h"
#include "engine/scene/errands.h"
#include "engine/scene/lifecycle.h"

void RunGuarded(Component& component, const std::function<void()>& function) {
  Lifecycle::Guarded(component, function);
}

PlainOperation Showing(const Ref<Object>& object) {
  return {{object->name + ".Show"}, Errands::Of(*object), [object] { Show(object); }};
}

PlainOperation Hiding(const Ref<Object>& object) {
  return {{object->name + ".Hide"}, Errands::Of(*object), [object] { Hide(object); }};
}

PlainOperation Loading(const Ref<Object>& from, const std::string& scene) {
  return {
      {scene + ".Load"}, Errands::Of(*from), [from, scene] { from->game().scenes().Load(scene); }};
}
