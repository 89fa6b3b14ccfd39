#pragma once

#include "platform/physics.h"

// Physics on Box2D, which works in metres: three hundred canvas units make one, so that a symbol
// is well within the sizes it handles best.
class BoxPhysics : public Physics {
 public:
  std::unique_ptr<PhysicsWorld> NewWorld(Vec2 gravity) override;
};
