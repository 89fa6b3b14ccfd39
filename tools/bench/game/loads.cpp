// How long each scene takes to open, and whether the game keeps its size as scenes come and go.

#include <fmt/format.h>
#include <malloc.h>
#include <unistd.h>

#include <fstream>
#include <memory>

#include "game/drawn_world.h"
#include "game/game_figures.h"
#include "lab/sight.h"

namespace bench {
namespace {

// Each is left for the lobby, as a player does.
constexpr std::array kMainScenes{"7",       "MainMenu", "15",       "MainMenu",
                                 "Lobby",   "DeroDuze", "MainMenu", "21",
                                 "VIPClub", "MainMenu", "23",       "MainMenu"};
constexpr double kStay = 0.5;  // seconds drawn in each scene
constexpr int kFirstCount = 10, kLastCount = 100;

// After the allocator has handed back what it holds free, which would otherwise hide a leak or
// fake one: it keeps tens of megabytes, more or less from one moment to the next.
double ResidentMb() {
  malloc_trim(0);
  std::ifstream statm{"/proc/self/statm"};
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

}  // namespace

void MeasureLoads(Report& report) {
  auto drawn = std::make_unique<DrawnWorld>();
  const std::string lobby{lab::World::kLobby};
  std::string slowest;
  double longest = -1;
  std::vector<std::string> times;
  for (const auto& [scene, builder] : drawn->game().scenes().catalog().builders) {
    try {
      drawn->Load(lobby);
      drawn->Wait(kStay);
      const double ms = drawn->Load(scene);
      times.push_back(fmt::format("{} {:.0f}", scene, ms));
      if (ms > longest) longest = ms, slowest = scene;
      drawn->Wait(kStay);
    } catch (const std::exception& error) {
      report.Broken("load of \"" + scene + "\"", error.what());
      drawn = std::make_unique<DrawnWorld>();  // a fault stays with its game
    }
  }
  report.Add({.figure = fmt::format("slowest of {} loads: \"{}\"", times.size(), slowest),
              .value = Milliseconds(longest),
              .limit = fmt::format("at most {} ms", Limits::kLoadMs),
              .pass = longest <= Limits::kLoadMs});
  report.Note(fmt::format("loads, in ms: {}", fmt::join(times, ", ")));
}

void MeasureSceneChanges(Report& report) {
  try {
    DrawnWorld drawn;
    double afterFirst = 0;
    std::size_t thingsFirst = 0;
    for (int change = 1; change <= kLastCount; ++change) {
      drawn.Load(kMainScenes[(change - 1) % kMainScenes.size()]);
      drawn.Wait(kStay);
      if (change == kFirstCount) {
        afterFirst = ResidentMb();
        thingsFirst = lab::CountThings(drawn.game());
      }
    }
    const double afterLast = ResidentMb();
    const std::size_t thingsLast = lab::CountThings(drawn.game());
    report.Add({.figure = fmt::format("memory after {} scene changes", kLastCount),
                .value = Megabytes(afterLast),
                .against = fmt::format("{} after {}", Megabytes(afterFirst), kFirstCount),
                .ratio = fmt::format("{:+.1f} MB", afterLast - afterFirst),
                .limit = fmt::format("at most +{} MB", Limits::kMemoryGrowthMb),
                .pass = afterLast - afterFirst <= Limits::kMemoryGrowthMb});
    // Both counts are taken in the lobby, which should hold just what it held before.
    report.Add({.figure = fmt::format("objects and components after {} changes", kLastCount),
                .value = std::to_string(thingsLast),
                .against = fmt::format("{} after {}", thingsFirst, kFirstCount),
                .ratio = fmt::format(
                    "{:+}", static_cast<long>(thingsLast) - static_cast<long>(thingsFirst)),
                .limit = "no more",
                .pass = thingsLast <= thingsFirst});
  } catch (const std::exception& error) {
    report.Broken("memory over scene changes", error.what());
  }
}

}  // namespace bench
