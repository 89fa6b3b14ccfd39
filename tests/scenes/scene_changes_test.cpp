#include <gtest/gtest.h>

#include <cctype>

#include "lab/player.h"
#include "lab/sight.h"

// A scene that leaves an object or a component behind, among the kept ones or anywhere else,
// would make the lobby grow with every round.
TEST(SceneChanges, TheLobbyHoldsNoMoreAfterEveryRound) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);  // graphics drivers leak, and the sanitizer would say so
  lab::World world;
  lab::Player player(world);
  const auto round = [&] {
    for (const char* scene : {"7", "DeroDuze", "Lobby", "21", "VIPClub"}) {
      player.Load(std::string{lab::World::kLobby});
      player.Wait(0.5);
      if (std::isdigit(scene[0])) {
        player.Enter(std::stoi(scene));
      } else {
        player.Load(scene);
      }
      player.Wait(0.5);
    }
    player.Load(std::string{lab::World::kLobby});
    player.Wait(0.5);
    return lab::CountThings(world.game());
  };
  round();  // the first visits may set up what is kept for good
  const std::size_t second = round();
  EXPECT_EQ(round(), second);
}
