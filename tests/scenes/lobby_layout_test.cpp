// Where the lobby's own buttons sit among its machines.

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "core/number_text.h"
#include "engine/widgets/control.h"
#include "engine/widgets/text.h"
#include "lab/player.h"
#include "lab/script/script.h"
#include "lab/sight.h"
#include "lab/world/world.h"
#include "shell/rewards/spin_wheel.h"

namespace {

Rect OnCanvas(const Control& control) {
  const Object& object = control.object();
  return object.ToCanvas()(object.Box());
}

bool BoundTo(const Control& control, std::string_view prefix) {
  return std::ranges::any_of(control.Operations(), [&](const OperationName& name) {
    return name.text.starts_with(prefix);
  });
}

// The video button lies in the list, beside the logo, so that no scrolling brings a machine's tile
// under it.
TEST(LobbyLayout, TheVideoButtonCoversNoMachine) {
  lab::World world;
  world.Load("MainMenu");
  lab::Player(world).Wait(1);
  const std::vector<Ref<Control>> controls = lab::AllComponents<Control>(world.game());
  const auto button = std::ranges::find_if(controls, [](const Ref<Control>& control) {
    return BoundTo(*control, "RewardsVideoAdsFever.OPenFuncVideoAdsSerisFunc");
  });
  ASSERT_NE(button, controls.end());
  const Rect video = OnCanvas(**button);
  int tiles = 0;
  for (const Ref<Control>& control : controls) {
    if (!BoundTo(*control, "MenuButtons.GoTo")) continue;
    ++tiles;
    EXPECT_FALSE(OnCanvas(*control).Overlaps(video)) << control->object().Path();
  }
  EXPECT_GT(tiles, 6);
}

Object& Named(lab::World& world, std::string_view name, std::string_view parent) {
  for (Object* object : lab::AllObjects(world.game())) {
    if (object->name == name && object->parent() && object->parent()->name == parent)
      return *object;
  }
  throw std::runtime_error("no " + std::string{name} + " in " + std::string{parent});
}

// At 9:16 nothing moves; on the tall screens of today's phones the top bar keeps to the top edge
// and the dock to the bottom, each inside its safe inset, and at every height the names of the
// third row of machines stand clear of the dock and its money bag.
TEST(LobbyLayout, TheBarsKeepToTheEdgesAndThreeRowsOfNamesShowAboveTheDock) {
  const Settings usual;
  for (const int height : {1920, 2340, 2520}) {
    lab::World world({.shotSize = {1080, height}});
    world.Load("MainMenu");
    lab::Player(world).Wait(1);
    const float edge = static_cast<float>(height) / 2;
    const float top = std::max(edge - static_cast<float>(usual.screen.safeTop), 960.f) - 960;
    const float bottom = 960 - std::max(edge - static_cast<float>(usual.screen.safeBottom), 960.f);
    EXPECT_EQ(Named(world, "TopBar", "MainMenu").CanvasPosition().y, top) << height;
    EXPECT_EQ(Named(world, "BottomBar", "MainMenu").CanvasPosition().y, bottom) << height;
    const Object& bag = Named(world, "money-bag", "BottomBar");
    const float bagTop = bag.ToCanvas()(bag.Box()).max.y;
    for (const Ref<Text>& label : lab::AllComponents<Text>(world.game())) {
      if (label->text() != "MAGMA PEAK" && label->text() != "DRAGON KEEP") continue;
      const float foot = label->object().CanvasPosition().y - label->style().size / 2;
      EXPECT_GT(foot, bagTop) << label->text() << " at " << height;
    }
  }
}

// Wherever it stops, the prize under the pointer reads upright, and whichever curve the turn
// follows, the disc is seen to move until the frame in which it stops and pays.
TEST(LobbyLayout, ThePrizeUnderThePointerReadsUprightAndTheDiscTurnsUntilItPays) {
  lab::World world;
  std::ostringstream out;
  lab::Script script(world, out);
  script.Run("load MainMenu\nwait 1\nset ChipsWhl 20\ncall SpinWheelMain.OpenWheelFunc\n");
  const Ref<SpinWheelMain> wheel = lab::AllComponents<SpinWheelMain>(world.game()).front();
  for (int curve = 0; curve < std::ssize(wheel->animationCurves); ++curve) {
    for (const int segment : {1, 6}) {
      script.Run("rig 1 4 4\nrig 0 7 " + std::to_string(segment) + "\nrig 0 2 " +
                 std::to_string(curve) + "\ncall SpinWheelMain.SpinFUnc\n");
      std::vector<float> turns;
      while (wheel->Busy()) {
        turns.push_back(wheel->disc->rotation);
        world.Step();
      }
      const int lastFrames = lab::World::kFramesPerSecond * 3 / 10;
      ASSERT_GT(std::ssize(turns), lastFrames);
      EXPECT_GT(std::abs(wheel->disc->rotation - turns[turns.size() - lastFrames]), 1)
          << "curve " << curve;
      const std::string won = AmountText(wheel->prize[segment]);
      for (const auto& child : wheel->disc->children()) {
        const Ref<Text> label = child->Get<Text>();
        if (!label || label->text() != won) continue;
        EXPECT_NEAR(std::remainder(wheel->disc->rotation + child->rotation, 360.f), 0, 0.01f);
        EXPECT_GT(child->CanvasPosition().y, wheel->disc->CanvasPosition().y + 200);
      }
    }
  }
}

}  // namespace
