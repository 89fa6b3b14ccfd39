#pragma once

#include "platform/physics.h"

// Physics on Box2D, which works in metres: a hundred canvas units make one.
class BoxPhysics : public Physics {
 public:
  std::unique_ptr<PhysicsWorld> NewWorld(Vec2 gravity) override;
};
