#pragma once

#include <glm/vec3.hpp>
#include <optional>

#include "engine/widgets/control.h"

// A half line through the scene: x and y in canvas units, z into the screen.
struct Ray {
  glm::vec3 origin{0};
  glm::vec3 direction{0, 0, 1};
};

// Looks straight into the whole canvas from in front of it, so a point of the screen and a point
// of the scene are the same canvas point.
class Camera : public Component {
 public:
  float z = -10;  // where it stands; colliders lie at their own depth behind it

  // The ray that passes through a point of the screen, given in canvas units.
  Ray ScreenPointToRay(Vec2 point) const { return {{point.x, point.y, z}, {0, 0, 1}}; }
};

// What a ray can strike: its object's box, at a depth. Whatever is drawn over it, such as a pop-up
// or a cover, stops the ray first. It takes the touch as a control does, so the player's finger
// goes no further, and it does nothing by itself: whoever casts the ray decides what a hit means.
class Collider : public Control {
 public:
  float depth = 0;

  // What a hit leads to, for the lab and the logs.
  std::vector<OperationName> names;

  bool enabled() const { return interactable; }
  void SetEnabled(bool enabled) { interactable = enabled; }
  std::vector<OperationName> Operations() const override {
    return enabled() ? names : std::vector<OperationName>{};
  }
};

struct RaycastHit {
  Ref<Collider> collider;
  float distance = 0;
  Object& object() const { return collider->object(); }
};

// The first enabled collider along the ray within `maxDistance`; none when something else lies in
// front of it, or it is too far.
std::optional<RaycastHit> Raycast(Game& game, const Ray& ray, float maxDistance);
