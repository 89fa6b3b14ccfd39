#include "game/game_report.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <fstream>

#include "game/game_figures.h"

namespace bench {
namespace {

std::string LoadAverage() {
  std::ifstream file{"/proc/loadavg"};
  double last = 0, five = 0;
  file >> last >> five;
  return fmt::format("{:.1f} (5 min {:.1f})", last, five);
}

}  // namespace

int RunGameReport(int argc, char** argv) {
  Options options;
  CLI::App command{"Measures the whole game against the floor, in one run.", "zevor-bench --game"};
  command.add_option("--frames", options.frames, "Frames sampled in each moment")
      ->check(CLI::PositiveNumber);
  command.add_option("--launches", options.launches, "Timed launches of each program")
      ->check(CLI::PositiveNumber);
  std::vector<std::string> only;
  command.add_option("--only", only, "Measure only these: memory, launches, frames, loads")
      ->check(CLI::IsMember({"memory", "launches", "frames", "loads"}));
  CLI11_PARSE(command, argc, argv);
  const auto wanted = [&](const std::string& part) {
    return only.empty() || std::ranges::find(only, part) != only.end();
  };

  Report report;
  fmt::print("Orvik Zevor against the floor; {} build; load average {} at the start\n",
             ZEVOR_BUILD_TYPE, LoadAverage());
  std::fflush(stdout);
  // Memory first, before the other measurements have grown this process.
  if (wanted("memory")) MeasureSceneChanges(report);
  if (wanted("launches")) MeasureLaunches(options, report);
  if (wanted("frames")) MeasureFrames(options, report);
  if (wanted("loads")) MeasureLoads(report);
  report.Note("load average at the end " + LoadAverage());
  report.Print();
  return report.passed() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace bench
