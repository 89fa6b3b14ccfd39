#include "slot/machine/odds.h"

#include <numeric>

#include "slot/reels/pay_rules.h"

namespace {

using QX::kReels;
using QX::kRows;
using QX::SymbolType;
using Symbols = std::span<const QX::Symbol>;
using Chances = std::vector<double>;  // by symbol, or by count

Chances AsDrawn(Symbols symbols, int reel) {
  Chances chances;
  for (const QX::Symbol& symbol : symbols) chances.push_back(QX::DrawWeight(symbol, reel));
  const double total = std::accumulate(chances.begin(), chances.end(), 0.0);
  for (double& chance : chances) chance /= total;
  return chances;
}

double ChanceOf(Symbols symbols, int reel, SymbolType type) {
  const Chances drawn = AsDrawn(symbols, reel);
  double chance = 0;
  for (std::size_t i = 0; i < symbols.size(); ++i) chance += symbols[i].type == type ? drawn[i] : 0;
  return chance;
}

// What a cell counts as on a line: a full-column wild anywhere on its reel makes it Wild.
Chances AsCounted(Symbols symbols, int reel) {
  Chances chances = AsDrawn(symbols, reel);
  const double plain = 1 - ChanceOf(symbols, reel, SymbolType::WildFC);
  if (plain == 1) return chances;
  for (std::size_t i = 0; i < symbols.size(); ++i) {
    chances[i] *= symbols[i].type == SymbolType::WildFC ? 0 : std::pow(plain, kRows - 1);
  }
  chances[QX::IndexOfType(symbols, SymbolType::Wild)] += 1 - std::pow(plain, kRows);
  return chances;
}

// The mean pay of a line over every way to fill it from `reel` on. A line takes one cell from each
// reel and the reels are independent, so its shape does not matter.
double MeanPay(const QX::PayRules& rules, const std::array<Chances, kReels>& chances,
               std::array<int, kReels> line = {}, int reel = 0) {
  if (reel == kReels) return rules.Pay(line).times;
  double mean = 0;
  for (int symbol = 0; symbol < std::ssize(chances[reel]); ++symbol) {
    line[reel] = symbol;
    const double chance = chances[reel][symbol];
    if (chance > 0) mean += chance * MeanPay(rules, chances, line, reel + 1);
  }
  return mean;
}

// The chances of the sum of two independent counts.
Chances Sum(const Chances& a, const Chances& b) {
  Chances sum(a.size() + b.size() - 1);
  for (std::size_t i = 0; i < a.size(); ++i) {
    for (std::size_t j = 0; j < b.size(); ++j) sum[i + j] += a[i] * b[j];
  }
  return sum;
}

// The chance of each count of a kind on the grid. A full-column wild wipes out its reel's scatters,
// but bonus symbols have been counted by then.
Chances CountChances(Symbols symbols, SymbolType type) {
  Chances grid{1};
  for (int reel = 0; reel < kReels; ++reel) {
    const double hit = ChanceOf(symbols, reel, type);
    const double wipe =
        type == SymbolType::Scatter ? ChanceOf(symbols, reel, SymbolType::WildFC) : 0;
    Chances column{1};
    for (int row = 0; row < kRows; ++row) column = Sum(column, {1 - hit - wipe, hit});
    column[0] += 1 - std::pow(1 - wipe, kRows);
    grid = Sum(grid, column);
  }
  return grid;
}

}  // namespace

ExactOdds OddsOf(const MachineFile& machine) {
  const QX::PayRules rules{machine.symbols, machine.lines};
  std::array<Chances, kReels> chances;
  for (int reel = 0; reel < kReels; ++reel) chances[reel] = AsCounted(machine.symbols, reel);
  ExactOdds odds{.lineReturn = MeanPay(rules, chances)};

  const Chances scatters = CountChances(machine.symbols, SymbolType::Scatter);
  const Chances bonuses = CountChances(machine.symbols, SymbolType::Bonus);
  double freeSpinsPerSpin = 0;
  for (int count = QX::kTriggerCount; count <= kReels * kRows; ++count) {
    freeSpinsPerSpin += scatters[count] * rules.FreeSpinsFor(count);
    if (rules.FreeSpinsFor(count) > 0) odds.scatterChance += scatters[count];
    odds.bonusChance += bonuses[count];
  }
  odds.totalReturn = odds.lineReturn / (1 - freeSpinsPerSpin);  // 1 + f + f^2 + ... spins in all
  return odds;
}

SimulatedOdds Simulate(const MachineFile& machine, RandomSource& random, std::int64_t spins) {
  QX::DeckDraw draw{machine.symbols, machine.rng, random};
  const QX::PayRules rules{machine.symbols, machine.lines};
  QX::GameResult result;
  result.Line = static_cast<int>(machine.lines.size());
  result.RealBet = 1.0 / result.Line;
  double squares = 0;
  double hits = 0;
  for (std::int64_t spin = 0; spin < spins; ++spin) {
    result.Spin();
    QX::Deck deck = draw.GetDeck();
    rules.CheckSpinWin(deck, result);
    squares += result.SpinWin * result.SpinWin;
    hits += !result.Wins.empty();
  }
  const auto count = static_cast<double>(spins);
  const double mean = result.GameWin / count;
  return {mean, std::sqrt((squares / count - mean * mean) / count), hits / count};
}
