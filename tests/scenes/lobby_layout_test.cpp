// Where the lobby's own buttons sit among its machines.

#include <gtest/gtest.h>

#include "engine/widgets/control.h"
#include "lab/player.h"
#include "lab/sight.h"
#include "lab/world/world.h"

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

}  // namespace
