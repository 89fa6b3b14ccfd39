/*
 * Stateless arithmetic turns a grid of 15 symbol ids, a bet or a points total into what the player
 * gets. EvaluateLine is the centre: it reads a line's five cells in pay direction, lets LineSymbol
 * choose which symbol a leading Wild stands for, and counts the run from the lead. Randomness
 * enters only as the number handed to DrawSymbol. TypeOf treats an id outside the symbol list as
 * Normal, so code that goes on to index the list has to check the range itself.
 */
#include "linemachines/line_rules.h"

#include "platform/ranges.h"

namespace lines {
namespace {

using Type = IconInfo::IconType;

struct Threshold {
  double betPerLine;  // this bet or less
  double lineWin;     // a line win of at least this
};
// Rows must stay in rising order of bet, because JackpotFor takes the first row that covers the
// bet. A bet per line above 1,000 finds no row and earns no add-on.
constexpr std::array<Threshold, 14> kThresholds{{{2, 1'000},
                                                 {5, 4'000},
                                                 {10, 5'000},
                                                 {15, 8'000},
                                                 {20, 10'000},
                                                 {25, 13'000},
                                                 {50, 21'000},
                                                 {100, 41'000},
                                                 {150, 46'000},
                                                 {200, 48'000},
                                                 {250, 51'000},
                                                 {300, 53'000},
                                                 {500, 59'000},
                                                 {1'000, 81'000}}};
constexpr std::array<double, 5> kLevelAmounts{5'000, 25'000, 50'000, 100'000, 250'000};

struct VipStep {
  int upTo;  // points
  double award;
};
constexpr std::array<VipStep, 7> kVipAwards{{{500, 40'000},
                                             {2'000, 80'000},
                                             {3'000, 120'000},
                                             {4'000, 200'000},
                                             {6'000, 320'000},
                                             {10'000, 440'000},
                                             {15'000, 600'000}}};
constexpr double kTopVipAward = 1'000'000;

Type TypeOf(std::span<const IconInfo> icons, int id) {
  return id >= 0 && id < std::ssize(icons) ? icons[id].iconType : Type::Normal;
}

// The symbol that a line pays, reading its cells from the lead on.
int LineSymbol(std::span<const IconInfo> icons, std::span<const int> symbols, WildRule rule) {
  const int lead = symbols.front();
  if (TypeOf(icons, lead) != Type::Wild) return lead;
  for (std::size_t i = 1; i < symbols.size(); ++i) {
    const int id = symbols[i];
    const Type type = TypeOf(icons, id);
    const bool last = i + 1 == symbols.size();
    if (type == Type::Normal) return id;
    // The first symbol that is not a Wild decides here: Wild, Wild, 4 pays as 4, while Wild,
    // Bonus, 4 pays as the Wild.
    if (rule == WildRule::StopAtSpecial) {
      if (type != Type::Wild) return lead;
    } else if (type == Type::Scatter || (last && type == Type::Wild)) {
      // Reached by a Scatter before any Normal, or by a line without a Normal that ends in a Wild.
      return lead;
    } else if (last && type == Type::Bonus) {
      // Only Wilds and Bonuses were read and the last is a Bonus, so the line counts as symbol id
      // 0.
      return 0;
    }
  }
  return lead;
}

}  // namespace

// Turns a row per reel into cell numbers: the middle row of reel 2 becomes 1 + 3 x 2 = 7.
std::array<int, kReels> CellsOf(const LineNumbersInfo& line) {
  std::array<int, kReels> cells{};
  for (int reel = 0; reel < kReels; ++reel) {
    cells[reel] = static_cast<int>(line.reels[reel]) + kRows * reel;
  }
  return cells;
}

LineResult EvaluateLine(const Faces& faces, std::span<const IconInfo> icons,
                        const std::array<int, kReels>& cells, PayoutOrder order, WildRule rule,
                        double betPerLine) {
  // The cells are reversed, not just the symbols, so that the rows reported below follow the same
  // reading order.
  std::array<int, kReels> reading = cells;
  if (order == PayoutOrder::fromRight) rng::reverse(reading);
  std::array<int, kReels> symbols{};
  for (int i = 0; i < kReels; ++i) symbols[i] = faces[reading[i]];

  LineResult result;
  const int symbol = LineSymbol(icons, symbols, rule);
  int run = 1;
  // The lead needs no test, being either the symbol itself or a Wild. Wild, 4, 4, 7, 4 gives
  // symbol 4 and a run of 3; the last 4 is cut off by the 7.
  while (run < kReels && (symbols[run] == symbol || TypeOf(icons, symbols[run]) == Type::Wild)) {
    ++run;
  }
  result.payout = {run, symbol};
  const Type type = TypeOf(icons, symbol);
  if (type != Type::Normal && type != Type::Wild) return result;
  // An unknown id has passed the type test as Normal, so this check is what keeps the index below
  // in range.
  if (symbol < 0 || symbol >= std::ssize(icons)) return result;
  const float multiple = icons[symbol].PayFor(run);
  // A run of two wins only if the symbol has a pay for two; three or more always mark the line as
  // a winner.
  if (run >= 3 || (run == 2 && multiple > 0)) {
    result.value = static_cast<float>(multiple * betPerLine);
    result.winner = true;
    for (int i = 0; i < run; ++i) result.rows.push_back(reading[i] % kRows);
  }
  return result;
}

int Count(const Faces& faces, std::span<const IconInfo> icons, IconInfo::IconType type) {
  return static_cast<int>(rng::count_if(faces, [&](int id) { return TypeOf(icons, id) == type; }));
}

int CountOnLine(const Faces& faces, std::span<const IconInfo> icons,
                const std::array<int, kReels>& cells, IconInfo::IconType type) {
  return static_cast<int>(
      rng::count_if(cells, [&](int cell) { return TypeOf(icons, faces[cell]) == type; }));
}

// Gives 3, 8 and 15 spins for 3, 4 and 5 scatters.
int FreeSpinsFor(int scatters) { return scatters >= 3 ? scatters * (scatters - 2) : 0; }

// A bet of 12 a line falls in the row for 15, so a line win of 8,000 qualifies as row 4, and level
// 2 adds 25,000. A level outside 1 to 5 still returns the row, with an amount of 0.
std::optional<JackpotAddOn> JackpotFor(double betPerLine, double lineWin, int level) {
  const auto found =
      rng::find_if(kThresholds, [&](const Threshold& row) { return betPerLine <= row.betPerLine; });
  if (found == kThresholds.end() || lineWin < found->lineWin) return std::nullopt;
  const int row = static_cast<int>(found - kThresholds.begin()) + 1;
  const bool known = level >= 1 && level <= std::ssize(kLevelAmounts);
  return JackpotAddOn{row, known ? kLevelAmounts[level - 1] : 0};
}

// Each step includes its upper limit: 500 points give 40,000 and 501 give 80,000.
double VipAward(int vipPoints) {
  for (const VipStep& step : kVipAwards) {
    if (vipPoints <= step.upTo) return step.award;
  }
  return kTopVipAward;
}

// Walks the weights until the point falls inside one. With weights 10 and 7, a unit of 0.6 gives
// the point 10.2, which passes the first symbol and lands in the second.
int DrawSymbol(std::span<const IconInfo> icons, float unit) {
  int total = 0;
  for (const IconInfo& icon : icons) total += kFrequencyWeights[static_cast<int>(icon.frequency)];
  float point = unit * static_cast<float>(total);
  for (int id = 0; id < std::ssize(icons); ++id) {
    point -= static_cast<float>(kFrequencyWeights[static_cast<int>(icons[id].frequency)]);
    if (point < 0) return id;
  }
  // Rounding can leave the point at 0 or just above after the last symbol, which then takes it. An
  // empty list gives 0.
  return std::max(0, static_cast<int>(icons.size()) - 1);
}

// Jumps to the opposite end and does not carry the excess: 12 in a range of 0 to 9 gives 0, not 2.
int Wrap(int value, int first, int last) {
  if (value > last) return first;
  if (value < first) return last;
  return value;
}

}  // namespace lines
