#include "lab/odds.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <ostream>

#include "lab/failure.h"
#include "slot/machine/odds.h"

namespace lab {
namespace {

using Json = nlohmann::ordered_json;

Json SymbolsOf(const MachineFile& machine) {
  Json symbols = Json::array();
  for (const QX::Symbol& symbol : machine.symbols) {
    Json weights = Json::array();
    for (int reel = 0; reel < QX::kReels; ++reel) weights.push_back(DrawWeight(symbol, reel));
    symbols.push_back(
        {{"type", TypeName(symbol.type)}, {"weights", weights}, {"rewards", symbol.reward}});
  }
  return symbols;
}

Json Report(const MachineFile& machine, const ExactOdds& exact, std::int64_t spins,
            std::uint64_t seed) {
  SeededRandom random{seed};
  const auto start = std::chrono::steady_clock::now();
  const SimulatedOdds simulated = Simulate(machine, random, spins);
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  return {{"machine", machine.id},
          {"line_return", exact.lineReturn},
          {"return", exact.totalReturn},
          {"simulated_line_return", simulated.lineReturn},
          {"hit_rate", simulated.hitRate},
          {"spins_per_second", std::llround(static_cast<double>(spins) / took.count())},
          {"symbols", SymbolsOf(machine)}};
}

}  // namespace

void PrintOdds(const OddsPlan& plan, std::uint64_t seed, std::ostream& out, std::ostream& notes) {
  bool found = false;
  for (const std::string& scene : MachineScenes()) {
    const MachineFile machine = LoadMachine(scene);
    if (plan.machine != 0 && plan.machine != machine.id) continue;
    found = true;
    const ExactOdds exact = OddsOf(machine);
    notes << fmt::format("{}: the bonus once in {:.0f} spins, free spins once in {:.0f}\n",
                         machine.name, 1 / exact.bonusChance, 1 / exact.scatterChance);
    out << Report(machine, exact, plan.spins, seed).dump() << std::endl;
  }
  if (!found) throw Failure(fmt::format("there is no machine {}", plan.machine));
}

}  // namespace lab
