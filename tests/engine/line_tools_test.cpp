// Rays against colliders, immediate-mode controls and falling bodies.

#include "engine/draw/stage.h"
#include "engine/physics/bodies.h"
#include "engine/widgets/immediate.h"
#include "engine/widgets/rays.h"
#include "host/physics/box_physics.h"
#include "support/test_game.h"

namespace {

class RayTest : public TestGame {
 protected:
  RayTest() {
    Launch([&](Ref<Object> scene) { root = scene; });
  }
  Ref<Collider> AddCollider(Vec2 at, float depth = 0) {
    const Ref<Object> object = root->AddChild("Target", at);
    object->size = {100, 100};
    const Ref<Collider> collider = object->Add<Collider>();
    collider->depth = depth;
    return collider;
  }
  // The ray meets a collider of depth 0 at distance 10, so the default length of 100 falls short
  // of one at depth 200, while 300 reaches it.
  std::optional<RaycastHit> Cast(Vec2 point, float length = 100) {
    return Raycast(*game, Camera{}.ScreenPointToRay(point), length);
  }
  Ref<Object> root;
};

TEST_F(RayTest, StrikesTheColliderUnderThePointWithinReach) {
  const Ref<Collider> near = AddCollider({0, 0});
  const Ref<Collider> far = AddCollider({300, 0}, 200);
  Wait(Stage::kArrivalSeconds);
  // The point must be off centre yet within 50 of it each way, and a hit is asserted first because
  // the next lines read through the optional. The later miss at x 200 lies in the gap between
  // near, which ends at 50, and far, which begins at 250.
  ASSERT_TRUE(Cast({20, -30}));
  EXPECT_EQ(Cast({20, -30})->collider.get(), near.get());
  EXPECT_FLOAT_EQ(Cast({20, -30})->distance, 10);
  EXPECT_FALSE(Cast({200, 0}));
  EXPECT_FALSE(Cast({300, 0})) << "beyond the ray's length";
  EXPECT_TRUE(Cast({300, 0}, 300));
  near->SetEnabled(false);
  EXPECT_FALSE(Cast({0, 0}));
  (void)far;
}

TEST_F(RayTest, WhateverLiesInFrontStopsTheRay) {
  AddCollider({0, 0});
  const Ref<Object> cover = root->AddChild("Cover");
  cover->size = {400, 400};
  cover->Add<Cover>();
  Wait(Stage::kArrivalSeconds);
  EXPECT_FALSE(Cast({0, 0}));
  // Hiding the cover and casting at the same point again shows that the cover alone stopped the
  // first ray.
  Hide(cover);
  EXPECT_TRUE(Cast({0, 0}));
}

// Two buttons, the second inside a group that clips it away.
class TwoButtons : public ImmediateGui {
 public:
  // The first button adds 1 and the second 10, so the sum tells which answered: 1 means the first
  // did so once, 11 would mean both.
  int pressed = 0;
  bool showSecond = true;

 protected:
  void OnGui(Gui& gui) override {
    if (gui.Button({440, 860, 200, 200}, "One", {"TwoButtons.One"})) ++pressed;
    // This returns before the group is begun, so BeginGroup and EndGroup stay paired whichever way
    // the call goes.
    if (!showSecond) return;
    gui.BeginGroup({0, 0, 100, 100}, skin.box);
    // The button begins at 200 across and down, while its group ends at 100, so no part of it is
    // left to see or touch.
    if (gui.Button({200, 200, 150, 150}, "Two", {"TwoButtons.Two"})) pressed += 10;
    gui.EndGroup();
  }
};

class ImmediateTest : public TestGame {};

TEST_F(ImmediateTest, AButtonAnswersOnceWhereItIsDrawn) {
  Ref<TwoButtons> gui;
  Launch([&](const Ref<Object>& root) { gui = root->AddChild("Gui")->Add<TwoButtons>(); });
  Frames(1);
  // Controls are placed from the top left corner with y downwards, taps from the middle with y
  // upwards. The first button's centre is 440 + 100 = 540 across and 860 + 100 = 960 down, which
  // is {0, 0} for a tap.
  Tap({0, 0});  // the middle of the screen, where the first lies
  Frames(2);
  EXPECT_EQ(gui->pressed, 1);
  Tap({-540 + 275, 960 - 275});  // where the second would be, outside its group
  Frames(2);
  EXPECT_EQ(gui->pressed, 1);
}

TEST_F(ImmediateTest, AControlThatIsNoLongerNamedTakesNoTouch) {
  Ref<TwoButtons> gui;
  Launch([&](const Ref<Object>& root) { gui = root->AddChild("Gui")->Add<TwoButtons>(); });
  Frames(1);
  // Hidden children are passed over, so a hotspot that remains as a child but is no longer shown
  // does not count as named.
  const auto named = [&] {
    std::vector<std::string> names;
    for (const auto& child : gui->object().children()) {
      if (child->shown()) {
        for (const auto& name : child->Get<GuiHotspot>()->Operations()) names.push_back(name.text);
      }
    }
    return names;
  };
  EXPECT_EQ(named(), std::vector<std::string>{"TwoButtons.One"}) << "the second is clipped away";
  gui->showSecond = false;
  Frames(1);
  EXPECT_EQ(named(), std::vector<std::string>{"TwoButtons.One"});
}

// A box dropped onto a floor.
class BodyTest : public TestGame {
 protected:
  // The physics must be in place before Drop launches a scene, since that scene builds a
  // BodyWorld.
  BodyTest() { platform.physics = &physics; }
  // Where the box comes to rest, and how long after the drop.
  std::pair<float, double> Drop(const std::function<float()>& frameSeconds) {
    Ref<Object> box;
    Launch([&](const Ref<Object>& root) {
      const Ref<Object> world = root->AddChild("World");
      world->Add<BodyWorld>()->gravity = {0, -3000};
      const Ref<Object> floor = world->AddChild("Floor", {0, -500});
      floor->size = {1000, 100};
      floor->Add<Body>(false);
      box = world->AddChild("Box", {0, 400});
      box->size = {150, 150};
      box->Add<Body>(true, 1, 0.3f);
    });
    double seconds = 0;
    // Ten seconds bound the loop, so a box that never settles comes back with a time of at least
    // 10, which the callers' check on seconds rejects.
    while (seconds < 10) {
      const float step = frameSeconds();
      game->Step(step);
      seconds += step;
      // The box also stands still at the moment it is let go, so its speed counts only after two
      // seconds. The fall of 775 at 3000 a second squared takes about 0.72 seconds, well within
      // that.
      if (seconds > 2 && glm::length(box->Get<Body>()->velocity()) < 1) break;
    }
    return {box->position.y, seconds};
  }
  BoxPhysics physics;
};

// It rests on the floor, within the thin skin that the simulation keeps around each shape, and in
// the same place whatever the frame rate.
TEST_F(BodyTest, ABoxComesToRestOnTheFloorAtAnyFrameRate) {
  const float rest = Drop([] { return 1 / 60.f; }).first;
  // The floor's top is at -500 + 50 = -450, and half the box's height is 75, so its centre rests
  // near -375.
  EXPECT_NEAR(rest, -375, 8);
  for (const float rate : {15.f, 144.f}) {
    SCOPED_TRACE(rate);
    const auto [y, seconds] = Drop([rate] { return 1 / rate; });
    EXPECT_NEAR(y, rest, 0.5f);
    EXPECT_LT(seconds, 10);
  }
  SeededRandom stutter(7);
  // Values below 0.1 make a frame of half a second among frames of 1/144; the fixed seed gives the
  // same mixture on every run.
  const auto [y, seconds] = Drop([&] { return stutter.Value() < 0.1f ? 0.5f : 1 / 144.f; });
  EXPECT_NEAR(y, rest, 0.5f) << "long frames are caught up in steps";
}

TEST_F(BodyTest, AHeldBodyStandsFastAndAHiddenOneLetsOthersThrough) {
  Ref<Object> box, floor;
  Launch([&](const Ref<Object>& root) {
    const Ref<Object> world = root->AddChild("World");
    world->Add<BodyWorld>();
    floor = world->AddChild("Floor", {0, -500});
    floor->size = {1000, 100};
    floor->Add<Body>(false);
    box = world->AddChild("Box", {0, 0});
    box->size = {100, 100};
    box->Add<Body>(true);
  });
  box->Get<Body>()->SetHeld(true);
  // Nothing else holds the box up here: the floor's top is at -450 and the box's underside at -50,
  // so staying at exactly 0 is due to the hold.
  Wait(1);
  EXPECT_EQ(box->position.y, 0);
  box->Get<Body>()->SetHeld(false);
  Hide(floor);
  Wait(2);
  // Resting on the floor would leave the centre near -400. Below -600 the box's top edge has
  // passed -550, the floor's underside, so it is wholly through.
  EXPECT_LT(box->position.y, -600) << "it fell through where the floor was";
}

}  // namespace
