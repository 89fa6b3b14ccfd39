/*
 * Runs a game on a clock that moves only when told to: Launch builds the game, and waiting and
 * tapping all advance it through Frames.
 */
#include "support/test_game.h"

#include "engine/draw/stage.h"

TestGame::~TestGame() {
  if (game) {
    EXPECT_EQ(game->faultCount(), expectedFaults) << game->firstFault();
  }
}

void TestGame::Launch(SceneBuilder builder) {
  catalog.builders["Test"] = std::move(builder);
  // The old game is destroyed before the new one is made, so two never share the platform at once.
  game.reset();
  game = std::make_unique<Game>(platform, catalog);
  game->scenes().Load("Test");
  game->Step(0);
}

void TestGame::Frames(int count) {
  for (int i = 0; i < count; ++i) {
    clock.Advance(kFrame);
    if (betweenFrames) betweenFrames(kFrame);
    game->Step(kFrame);
  }
}

// Rounds to whole frames: 0.1 seconds is 6 frames.
void TestGame::Wait(double seconds) { Frames(static_cast<int>(std::lround(seconds / kFrame))); }

bool TestGame::WaitUntil(const std::function<bool()>& condition, double limit) {
  for (double waited = 0; waited < limit && !condition(); waited += kFrame) Frames(1);
  return condition();
}

void TestGame::Tap(Vec2 point) {
  // As a person does: once what is to be touched has been on screen for a moment.
  Wait(Stage::kArrivalSeconds);
  for (const auto kind : {InputEvent::Kind::Down, InputEvent::Kind::Up}) {
    game->Post({kind, point});
    Frames(1);
  }
}
