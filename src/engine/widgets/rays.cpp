/*
 * Casts a ray by asking the stage which control is in front at the ray's x and y; only an enabled
 * collider there can be hit, and its depth gives the distance.
 */
#include "engine/widgets/rays.h"

#include "engine/draw/stage.h"
#include "engine/game.h"

std::optional<RaycastHit> Raycast(Game& game, const Ray& ray, float maxDistance) {
  // Also keeps the division below from meeting zero.
  if (ray.direction.z <= 0) return std::nullopt;
  const Ref<Control> front = game.stage().ControlAt({ray.origin.x, ray.origin.y});
  const auto* collider = dynamic_cast<Collider*>(front.get());
  if (!collider || !collider->enabled()) return std::nullopt;
  // From z -10 with direction z 1, a collider at depth 5 is 15 away.
  const float distance = (collider->depth - ray.origin.z) / ray.direction.z;
  if (distance < 0 || distance > maxDistance) return std::nullopt;
  return RaycastHit{Ref<Collider>{const_cast<Collider*>(collider)}, distance};
}
