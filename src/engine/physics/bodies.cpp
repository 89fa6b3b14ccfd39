/*
 * Moves objects by a physics world that advances in fixed steps whatever the frame's length. A
 * waking Body climbs its object's parents to the nearest BodyWorld, adds a box there and enrols in
 * bodies_. Each frame the world steps first, then moving bodies' positions are copied back to
 * their live objects.
 */
#include "engine/physics/bodies.h"

#include <stdexcept>

#include "engine/game.h"

namespace {

constexpr double kLongestCatchUp = 1.0 / 3;  // seconds, as for a frame

}  // namespace

PhysicsWorld& BodyWorld::world() {
  // A body below may wake before this component does, so the world is made on first request;
  // OnWake then finds it and returns.
  if (!world_) OnWake();
  return *world_;
}

void BodyWorld::OnWake() {
  if (world_) return;
  Physics* physics = platform().physics;
  if (!physics) throw std::logic_error("BodyWorld needs the platform's physics");
  world_ = physics->NewWorld(gravity);
}

void BodyWorld::OnFrame() {
  // A frame of 0.02 s runs two steps of 1/120 s and leaves about 0.0033 s for the next frame.
  behind_ = std::min(behind_ + frameTime(), kLongestCatchUp);
  while (behind_ >= kStep) {
    world_->Step(kStep);
    behind_ -= kStep;
    ++steps_;
  }
  std::erase_if(bodies_, [](const Ref<Body>& body) { return !body; });
  for (const Ref<Body>& body : bodies_) {
    if (body->moves_ && !body->held_ && body->object().live()) {
      body->object().position = world_->Position(body->body_);
    }
  }
}

Vec2 Body::velocity() const { return world_ ? world_->world().Velocity(body_) : Vec2{0}; }

void Body::Place(Vec2 position) {
  object().position = position;
  if (world_) world_->world().Place(body_, position);
}

void Body::SetHeld(bool held) {
  if (!moves_ || held == held_) return;
  held_ = held;
  if (world_) world_->world().SetHeld(body_, held);
}

void Body::OnWake() {
  for (Object* above = object().parent(); above && !world_; above = above->parent()) {
    world_ = above->Get<BodyWorld>();
  }
  if (!world_) throw std::logic_error(object().Path() + " has a Body but no BodyWorld above it");
  const Object& self = object();
  body_ = world_->world().Add({.position = self.position,
                               .size = self.size * self.scale,
                               .moves = moves_,
                               .gravityScale = gravityScale_,
                               .bounce = bounce_});
  world_->bodies_.push_back(this);
}

void Body::OnShow() {
  // The test matters even after OnWake: a throw there is reported and the later hooks still run,
  // with world_ unbound.
  if (world_) world_->world().SetEnabled(body_, true);
}

void Body::OnHide() {
  if (world_) world_->world().SetEnabled(body_, false);
}

void Body::OnDestroy() {
  if (world_) world_->world().Remove(body_);
}
