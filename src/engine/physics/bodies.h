#pragma once

#include <memory>
#include <vector>

#include "engine/scene/object.h"
#include "platform/physics.h"

class Body;

// The world that the bodies below its object move in. It steps at a fixed rate, whatever the frame
// rate, so a fall plays out alike at 15 and at 144 frames a second; a long frame is caught up in
// steps, up to a third of a second. Bodies are placed in the coordinates of this object, and each
// body's object must be a child of this object or of a group that lies at its origin.
class BodyWorld : public Component {
 public:
  static constexpr float kStep = 1.f / 120;  // seconds

  Vec2 gravity{0, -981};  // units per second per second

  PhysicsWorld& world();
  // Steps that have been simulated so far.
  std::uint64_t steps() const { return steps_; }

 protected:
  void OnWake() override;
  void OnFrame() override;

 private:
  friend class Body;

  std::unique_ptr<PhysicsWorld> world_;
  std::vector<Ref<Body>> bodies_;
  double behind_ = 0;  // seconds not yet simulated
  std::uint64_t steps_ = 0;
};

// An upright box of its object's size in the nearest BodyWorld above it. A moving one carries its
// object along; a still one is a floor or a wall. It takes part while its object is live.
class Body : public Component {
 public:
  explicit Body(bool moves, float gravityScale = 1, float bounce = 0)
      : moves_(moves), gravityScale_(gravityScale), bounce_(bounce) {}

  bool moves() const { return moves_; }
  Vec2 velocity() const;
  // Puts it somewhere at rest.
  void Place(Vec2 position);
  // A held body stands fast where it is until it is let go; only a moving one can be held.
  void SetHeld(bool held);
  bool held() const { return held_; }

 protected:
  void OnWake() override;
  void OnShow() override;
  void OnHide() override;
  void OnDestroy() override;

 private:
  friend class BodyWorld;

  bool moves_;
  float gravityScale_;
  float bounce_;
  Ref<BodyWorld> world_;
  PhysicsWorld::Body body_ = 0;
  bool held_ = false;
};
