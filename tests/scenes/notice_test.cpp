/*
 * Starts the game on a folder whose save.db is no database and checks by the visible texts that
 * NOTICE shows alone, and that I AGREE appears once it is dismissed.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "engine/draw/stage.h"
#include "lab/player.h"
#include "lab/sight.h"

namespace {

bool Shows(Game& game, std::string_view text) {
  return std::ranges::count(lab::VisibleTexts(game), text) > 0;
}

// Gives an empty Ref when no control on the stage carries the operation.
Ref<Control> BoundTo(Game& game, std::string_view operation) {
  for (const Ref<Control>& control : game.stage().Controls()) {
    for (const OperationName& name : control->Operations()) {
      if (name.text == operation) return control;
    }
  }
  return {};
}

}  // namespace

// A damaged save is told of first, and the consent question waits behind it: one pop-up at a time.
TEST(Notices, TakeTheirTurnWithTheScenesOwnPopUps) {
  // The process id keeps test programs that run side by side out of each other's folder.
  const auto folder =
      std::filesystem::temp_directory_path() / ("zevor-notice-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  std::ofstream{folder / "save.db"} << "this is no database at all";
  {
    // The block ends the world before its folder is removed.
    lab::World world({.data = folder});
    lab::Player player(world);
    player.Wait(5);
    ASSERT_EQ(world.scene(), "Consent");
    EXPECT_TRUE(Shows(world.game(), "NOTICE"));
    EXPECT_FALSE(Shows(world.game(), "I AGREE"));
    ASSERT_TRUE(player.Press(BoundTo(world.game(), "Notices.Dismiss")));
    player.Wait(1);
    EXPECT_FALSE(Shows(world.game(), "NOTICE"));
    EXPECT_TRUE(Shows(world.game(), "I AGREE"));
  }
  std::filesystem::remove_all(folder);
}
