#include <gtest/gtest.h>

#include "lab/player.h"

// A picture or clip that was never baked is a fault, which the world throws.
TEST(Catalog, EverySceneLoadsRunsAndDraws) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);  // graphics drivers leak, and the sanitizer would say so
  lab::World world;
  lab::Player player(world);
  for (const auto& entry : scenes::Catalog().builders) {
    SCOPED_TRACE(entry.first);
    player.Relaunch(0);
    player.Load(entry.first);
    player.Wait(5);
    world.camera().Film(world.game());
    world.ThrowIfFaulty();
  }
}
