#include <gtest/gtest.h>

#include <algorithm>

#include "lab/player.h"
#include "lab/sight.h"

namespace {

// The back key's two ends: the lobby, or a question whether to quit the game.
bool ReachedAnEnd(lab::World& world) {
  if (world.game().scenes().current() == lab::World::kLobby || world.device().quit) return true;
  const auto texts = lab::VisibleTexts(world.game());
  return std::ranges::any_of(texts, [](const std::string& text) {
    return text == "Do you want to quit this program ?" || text == "ARE YOU SURE?";
  });
}

}  // namespace

// Pressed again and again, the back key always leads somewhere: on every screen it closes what is
// open or goes back the way the player came, until the lobby or the question whether to quit.
TEST(BackKey, FromEverySceneReachesTheLobbyOrTheQuitQuestion) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  constexpr int kPresses = 6;
  const std::vector<std::string> scenes = [] {
    lab::World world;
    std::vector<std::string> names;
    for (const auto& [name, build] : world.game().scenes().catalog().builders) {
      if (name != "Live") names.push_back(name);  // it only lies over a machine
    }
    return names;
  }();
  for (const std::string& scene : scenes) {
    lab::World world;
    lab::Player player(world);
    player.Load(scene);
    player.Wait(2);
    std::string road = scene;
    for (int press = 0; press < kPresses && !ReachedAnEnd(world); ++press) {
      player.Back();
      player.Wait(2.5);
      road += " > " + world.game().scenes().current();
    }
    EXPECT_TRUE(ReachedAnEnd(world)) << road;
  }
}
