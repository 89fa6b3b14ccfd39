#pragma once

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "lab/headless.h"
#include "platform/settings.h"
#include "support/fakes.h"

// A fixture with a game on fake platform parts, for testing components in small scenes of their
// own. A fault of the game fails the test.
class TestGame : public testing::Test {
 public:
  static constexpr float kFrame = 1.f / 60;

  ~TestGame() override;

  // Loads `builder` as the scene "Test" of a new game, on the same store. Add to `catalog` and set
  // the optional parts of `platform` first.
  void Launch(SceneBuilder builder);
  void Frames(int count);
  void Wait(double seconds);
  // Steps until the condition holds; false when it still does not after `limit` seconds.
  bool WaitUntil(const std::function<bool()>& condition, double limit = 120);
  void Tap(Vec2 point);

  Settings settings;
  PreferenceStore store;
  RecordedAudio audio;
  SteppedClock clock;
  ScriptedRandom random;
  RecordedLog log;
  ManualHttp http;
  HeadlessDevice device;
  AnyPictures pictures;
  BlockFonts fonts;
  Platform platform{settings, store, audio, clock, random, log, http, device, pictures, fonts};
  SceneCatalog catalog;
  // What the host does between frames, such as a client delivering its answers.
  std::function<void(float seconds)> betweenFrames;
  std::unique_ptr<Game> game;
  int expectedFaults = 0;
};
