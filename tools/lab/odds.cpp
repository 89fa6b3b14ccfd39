/*
 * Works out the odds of the reel machines and prints them as JSON lines or as one Markdown table.
 * Both ways load each machine file, take its exact odds and simulate spins with a generator seeded
 * afresh, so a machine's figures do not depend on which others ran before it. The table adds a
 * soak of each machine and splits the return by the reasons in the ledger. It prints nothing until
 * all rows are ready, while PrintOdds writes each machine as it is done.
 */
#include "lab/odds.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <ostream>

#include "lab/bots/soak.h"
#include "lab/failure.h"
#include "slot/machine/odds.h"

namespace lab {
namespace {

using Json = nlohmann::ordered_json;

Json SymbolsOf(const MachineFile& machine) {
  Json symbols = Json::array();
  for (const QX::Symbol& symbol : machine.symbols) {
    Json weights = Json::array();
    // One weight for each reel, in reel order, since a symbol's chance may differ between reels.
    for (int reel = 0; reel < QX::kReels; ++reel) weights.push_back(DrawWeight(symbol, reel));
    symbols.push_back(
        {{"type", TypeName(symbol.type)}, {"weights", weights}, {"rewards", symbol.reward}});
  }
  return symbols;
}

Json Report(const MachineFile& machine, const ExactOdds& exact, std::int64_t spins,
            std::uint64_t seed) {
  SeededRandom random{seed};
  // Times the simulation alone; the exact odds were computed by the caller, which needs them for
  // its notes as well.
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

// What the table calls each machine bonus.
std::string BonusWords(const MachineFile& machine) {
  switch (machine.features.machineBonus) {
    case MachineBonusKind::None:
      // The x2 and x3 objects are a feature apart from the machine bonus, so they are named only
      // where there is no such bonus.
      return machine.features.multipliers ? "x2 and x3" : "none";
    case MachineBonusKind::FastChips:
      return "fast chips";
    case MachineBonusKind::Locked:
      return "locked symbols";
    case MachineBonusKind::LockedEmblem:
      return "locked symbols, emblem";
    case MachineBonusKind::LockedTimesFive:
      return "locked symbols, x5";
    case MachineBonusKind::RevealedCells:
      return "revealed cells";
    case MachineBonusKind::Shells:
      return "shells";
    case MachineBonusKind::Vault:
      return "vault";
    case MachineBonusKind::RandomMultiplier:
      return "random multiplier";
    case MachineBonusKind::RisingMultiplier:
      return "rising multiplier";
  }
  // For a value without a case above; its cell in the table stays empty.
  return "";
}

// The reasons of a machine's own play: its bets, lines, free spins and double-up, its machine bonus
// with the refunds of its games, its x2 and x3 objects and its bonus games. Each other reason that
// a soak of one machine meets comes from outside its play; one in neither list stops the table.
constexpr std::string_view kOwnPlay[] = {"bet",
                                         "line win",
                                         "free-games multiplier",
                                         "double-up",
                                         "double-up extra",
                                         "machine bonus",
                                         "machine bonus refund",
                                         "fast chips",
                                         "x2 multiplier",
                                         "x3 multiplier",
                                         "chip bonus",
                                         "reveal bonus",
                                         "magic picks"};
// Reasons are compared as whole strings, so a reason reworded in the ledger must be reworded here
// or the table stops.
constexpr std::string_view kOutside[] = {"first social login",   "free-coins gift",
                                         "doubled result video", "machine video",
                                         "prize wheel",          "time bonus",
                                         "tournament prize",     "level bonus",
                                         "machine-level bonus",  "shop"};

// The two returns of the soak are multiples of the bets, printed with an "x"; the odds are
// fractions, printed as percentages.
struct Row {
  MachineFile machine;
  ExactOdds exact;
  SimulatedOdds simulated;
  double soakReturn = 0, ownReturn = 0;
};

// The calm bot's return over `hours` of this machine, in all and of its own play.
std::pair<double, double> SoakReturns(const MachineFile& machine, const OddsTablePlan& plan) {
  // A new world for each machine, so the ledger holds the money of this soak alone.
  World world({.seed = plan.soakSeed, .log = EngineLog::Level::Error});
  const SoakReport report = Soak(world, {.machine = machine.id, .hours = plan.hours});
  // A soak cut short by a finding gives no fair return, so the whole table is given up.
  if (report.finding) {
    throw Failure(fmt::format("machine {}: {}", machine.id, report.finding->what()));
  }
  double own = 0;
  for (const auto& [reason, total] : world.account().totals()) {
    if (std::ranges::count(kOwnPlay, reason) > 0) {
      // The bet is a known reason but is the divisor, not a part of the return. With bets of 200,
      // line wins of 150, a double-up of 20 and 500 from the shop, own is 170 and the own return
      // 0.85.
      if (reason != Ledger::kBet) own += total;
    } else if (std::ranges::count(kOutside, reason) == 0) {
      throw Failure(fmt::format("machine {}: is \"{}\" its own play or not?", machine.id, reason));
    }
  }
  const double bets = world.account().Bets();
  // A soak that placed no bet returns 0 instead of dividing by zero.
  return {world.account().Return(), bets > 0 ? own / bets : 0};
}

}  // namespace

void PrintOddsTable(const OddsTablePlan& plan, std::uint64_t seed, std::ostream& out) {
  std::vector<Row> rows;
  for (const std::string& scene : MachineScenes()) {
    MachineFile machine = LoadMachine(scene);
    if (std::to_string(machine.id) != scene) continue;  // the kit's own machine, under its name
    SeededRandom random{seed};
    Row row{.machine = machine,
            .exact = OddsOf(machine),
            .simulated = Simulate(machine, random, plan.spins)};
    // The order matters, as both are plain doubles: the return in all comes first, that of the
    // machine's own play second.
    std::tie(row.soakReturn, row.ownReturn) = SoakReturns(machine, plan);
    rows.push_back(std::move(row));
  }
  // Highest hit rate first. The sort is stable, so machines with equal rates keep the order of
  // MachineScenes.
  std::ranges::stable_sort(rows, std::ranges::greater{},
                           [](const Row& row) { return row.simulated.hitRate; });
  out << fmt::format(
      "| Machine | Its bonus | Line return | With free spins | Simulated | Hit rate "
      "| 3 bonus symbols | Calm bot, {:g} h | Of that, the machine |\n"
      "|---|---|---|---|---|---|---|---|---|\n",
      plan.hours);
  for (const Row& row : rows) {
    // Fractions become percentages, 0.9512 giving 95.12 %, and a chance is turned over, 0.008
    // giving 1 in 125.
    out << fmt::format(
        "| {} {} | {} | {:.2f} % | {:.2f} % | {:.2f} % | {:.1f} % | 1 in {:.0f} | {:.0f} x | "
        "{:.1f} x |\n",
        row.machine.id, row.machine.name, BonusWords(row.machine), 100 * row.exact.lineReturn,
        100 * row.exact.totalReturn, 100 * row.simulated.lineReturn, 100 * row.simulated.hitRate,
        1 / row.exact.bonusChance, row.soakReturn, row.ownReturn);
  }
}

void PrintOdds(const OddsPlan& plan, std::uint64_t seed, std::ostream& out, std::ostream& notes) {
  bool found = false;
  for (const std::string& scene : MachineScenes()) {
    const MachineFile machine = LoadMachine(scene);
    // A machine of 0 lets every file through. Scene names are not compared with ids here, so a
    // file that the table passes over is reported.
    if (plan.machine != 0 && plan.machine != machine.id) continue;
    found = true;
    const ExactOdds exact = OddsOf(machine);
    // Kept out of `out`, so that a program can read that stream as one JSON object a line.
    notes << fmt::format("{}: the bonus once in {:.0f} spins, free spins once in {:.0f}\n",
                         machine.name, 1 / exact.bonusChance, 1 / exact.scatterChance);
    out << Report(machine, exact, plan.spins, seed).dump() << std::endl;
  }
  // Known only after the loop, since an id is seen once its file is loaded.
  if (!found) throw Failure(fmt::format("there is no machine {}", plan.machine));
}

}  // namespace lab
