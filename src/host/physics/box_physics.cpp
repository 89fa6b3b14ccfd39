/*
 * Runs the game's boxes in a Box2D world. Callers work in canvas units and hold numbers for
 * bodies; lengths, velocities and gravity are converted on the way in and out, and a number is
 * looked up on each use. A number that is unknown or already removed is ignored, or reads as zero.
 */
#include "host/physics/box_physics.h"

#include <box2d/box2d.h>

#include <unordered_map>

namespace {

// Every conversion must use this same scale: 150 units are 0.5 metres, and a speed of 2 metres a
// second reads as 600 units a second.
constexpr float kUnitsPerMetre = 300;
// Box2D's own advice for a game: eight velocity and three position iterations a step.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

b2Vec2 ToMetres(Vec2 units) { return {units.x / kUnitsPerMetre, units.y / kUnitsPerMetre}; }
Vec2 ToUnits(const b2Vec2& metres) { return Vec2{metres.x, metres.y} * kUnitsPerMetre; }

class BoxWorld : public PhysicsWorld {
 public:
  // Bodies are boxes that move less than their size in a step, so they need no sweeping between
  // steps, which would cost more than the whole of the rest.
  explicit BoxWorld(Vec2 gravity) : world_(ToMetres(gravity)) {
    world_.SetContinuousPhysics(false);
  }

  Body Add(const Box& box) override {
    b2BodyDef definition;
    definition.type = box.moves ? b2_dynamicBody : b2_staticBody;
    definition.position = ToMetres(box.position);
    definition.fixedRotation = true;
    definition.gravityScale = box.gravityScale;
    b2Body* body = world_.CreateBody(&definition);
    b2PolygonShape shape;
    // Box2D takes half the width and height, measured from the body's centre: a box of 300 by 150
    // units becomes 0.5 by 0.25 metres. `position` is therefore the centre of the box, not a
    // corner.
    const b2Vec2 half = ToMetres(box.size / 2.f);
    shape.SetAsBox(half.x, half.y);
    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.density = 1;
    fixture.friction = box.friction;
    fixture.restitution = box.bounce;
    body->CreateFixture(&fixture);
    // Numbers start at 1 and are not reused after a removal, so an old one cannot reach a newer
    // body.
    bodies_[++last_] = body;
    return last_;
  }

  void Remove(Body body) override {
    if (b2Body* found = Find(body)) world_.DestroyBody(found);
    bodies_.erase(body);
  }

  void SetEnabled(Body body, bool enabled) override {
    if (b2Body* found = Find(body)) found->SetEnabled(enabled);
  }

  void SetHeld(Body body, bool held) override {
    b2Body* found = Find(body);
    if (!found) return;
    // Box2D clears the velocity of a body made static, so a box that is let go starts from rest.
    // Letting go makes any box dynamic, even one added as not moving.
    found->SetType(held ? b2_staticBody : b2_dynamicBody);
    if (!held) found->SetAwake(true);
  }

  void Place(Body body, Vec2 position) override {
    if (b2Body* found = Find(body)) {
      found->SetTransform(ToMetres(position), 0);
      // Without this the box would carry its old speed to the new place. It is woken because a
      // sleeping body would hang there.
      found->SetLinearVelocity({0, 0});
      found->SetAwake(true);
    }
  }

  Vec2 Position(Body body) const override {
    const b2Body* found = Find(body);
    return found ? ToUnits(found->GetPosition()) : Vec2{0};
  }

  Vec2 Velocity(Body body) const override {
    const b2Body* found = Find(body);
    return found ? ToUnits(found->GetLinearVelocity()) : Vec2{0};
  }

  void Step(float seconds) override {
    world_.Step(seconds, kVelocityIterations, kPositionIterations);
  }

 private:
  b2Body* Find(Body body) const {
    const auto found = bodies_.find(body);
    return found == bodies_.end() ? nullptr : found->second;
  }

  // Owns the bodies; the pointers in the map are borrowed and end with it.
  b2World world_;
  std::unordered_map<Body, b2Body*> bodies_;
  Body last_ = 0;
};

}  // namespace

std::unique_ptr<PhysicsWorld> BoxPhysics::NewWorld(Vec2 gravity) {
  return std::make_unique<BoxWorld>(gravity);
}
