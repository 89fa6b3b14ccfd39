#include <benchmark/benchmark.h>

#include <string_view>

#include "game/game_report.h"

// With --game first, the whole game's figures against their limits; otherwise the benchmarks.
int main(int argc, char** argv) {
  if (argc > 1 && std::string_view{argv[1]} == "--game") {
    return bench::RunGameReport(argc - 1, argv + 1);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
