#pragma once

#include <memory>

#include "platform/geometry.h"

// One world of upright boxes that fall and collide. Positions are of the boxes' centres, in canvas
// units; speeds in units per second. A world does nothing until it is stepped.
class PhysicsWorld {
 public:
  using Body = int;

  struct Box {
    Vec2 position{0};
    Vec2 size{0};
    bool moves = false;  // else it stands fast, as a floor or a wall
    float gravityScale = 1;
    float bounce = 0;  // the share of its speed that a box keeps when it strikes, 0 to 1
    float friction = 0.2f;
  };

  virtual ~PhysicsWorld() = default;
  virtual Body Add(const Box& box) = 0;
  // Each of these passes over a body that was removed.
  virtual void Remove(Body body) = 0;
  // A disabled body neither moves nor stops others.
  virtual void SetEnabled(Body body, bool enabled) = 0;
  // A held body that moves stands fast where it is, and costs nothing, until it is let go.
  virtual void SetHeld(Body body, bool held) = 0;
  // Puts a body somewhere at rest.
  virtual void Place(Body body, Vec2 position) = 0;
  virtual Vec2 Position(Body body) const = 0;
  virtual Vec2 Velocity(Body body) const = 0;
  // One step of the simulation; callers step it at a fixed rate.
  virtual void Step(float seconds) = 0;
};

class Physics {
 public:
  virtual ~Physics() = default;
  // `gravity` in units per second per second.
  virtual std::unique_ptr<PhysicsWorld> NewWorld(Vec2 gravity) = 0;
};
