#pragma once

#include "game/figures.h"

namespace bench {

struct Limits {
  static constexpr double kFrameOverFloor = 5;  // median frame, as a multiple of the floor's
  static constexpr double kP99OverMedian = 3;   // 99th percentile, as a multiple of the median
  static constexpr double kFirstFrameOverFloor = 1.5;
  static constexpr double kMemoryOverFloorMb = 120;
  static constexpr double kMemoryGrowthMb = 4;  // from 10 to 100 scene changes
  static constexpr double kLoadMs = 250;
};

struct Options {
  int frames = 600;  // sampled in each measured moment
  int launches = 5;  // of each program
};

// Frame cost in the lobby, in a spin, in the biggest celebration and in a cascade.
void MeasureFrames(const Options& options, Report& report);
// The load of every scene, each from the lobby.
void MeasureLoads(Report& report);
// The size of the game after 10 and after 100 changes among the main scenes.
void MeasureSceneChanges(Report& report);
// Time to first frame and peak memory of the game and of the floor program, as launched.
void MeasureLaunches(const Options& options, Report& report);

}  // namespace bench
