#include <benchmark/benchmark.h>

#include <chrono>

#include "slot/machine/machine_file.h"
#include "slot/reels/pay_rules.h"

namespace {

constexpr int kBatch = 1000;

double SecondsForBatch(const auto& work) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kBatch; ++i) work();
  return std::chrono::duration<double>{std::chrono::steady_clock::now() - start}.count();
}

// Drawing and evaluating a nine-line spin, beside its floor: fifteen bare draws from the same
// source. The two take turns, so a busy processor slows both alike. The aim is a third or more.
void SpinAgainstBareDraws(benchmark::State& state, const char* scene) {
  const MachineFile machine = LoadMachine(scene);
  SeededRandom random{1};
  QX::DeckDraw draw{machine.symbols, machine.rng, random};
  const QX::PayRules rules{machine.symbols, machine.lines};
  QX::GameResult result{.Line = static_cast<int>(machine.lines.size()), .RealBet = 1};
  int total = 0;
  for (const QX::Symbol& symbol : machine.symbols) total += DrawWeight(symbol, 0);

  const auto bareDraws = [&] {
    for (int cell = 0; cell < QX::kReels * QX::kRows; ++cell) {
      benchmark::DoNotOptimize(random.Range(0, total));
    }
  };
  const auto spin = [&] {
    result.Spin();
    QX::Deck deck = draw.GetDeck();
    rules.CheckSpinWin(deck, result);
  };
  double floorSeconds = 0;
  double spinSeconds = 0;
  while (state.KeepRunningBatch(kBatch)) {
    floorSeconds += SecondsForBatch(bareDraws);
    spinSeconds += SecondsForBatch(spin);
  }
  state.counters["spins_per_second"] = static_cast<double>(state.iterations()) / spinSeconds;
  state.counters["share_of_floor_speed"] = floorSeconds / spinSeconds;
}

BENCHMARK_CAPTURE(SpinAgainstBareDraws, LanternPond, "7");
BENCHMARK_CAPTURE(SpinAgainstBareDraws, ClassicFruits, "SlotGame");

}  // namespace
