/*
 * Turns draws into outcomes through constant tables and functions that keep no state of their own.
 * Cells count from 1, overlay entries from 0. One reveal count feeds both the entries uncovered
 * and the amount they add, which keeps the two in step.
 */
#include "slot/machine_bonus/run_rules.h"

#include <fmt/format.h>

#include <array>

namespace QX::machine_bonus {
namespace {

// A start lights every teaser; the teases light fewer, the nearer miss the more.
constexpr std::array<std::array<bool, kTeasers>, kMostDraw + 1> kLitByDraw = [] {
  // Rows not set here stay all false, so draws 0, 4 and 6 to 10 light nothing.
  std::array<std::array<bool, kTeasers>, kMostDraw + 1> lit{};
  lit[1] = {true, true, true, true, true};
  lit[2] = {true, true, false, false, false};
  lit[3] = {true, true, true, false, true};
  lit[5] = {true, false, false, false, false};
  return lit;
}();

constexpr std::array kRevealOrder{10, 8, 11, 6, 1, 5, 13, 2, 14, 0, 9, 12, 4};

int RevealCount(int draw) {
  if (draw <= 2) return 6;
  if (draw <= 4) return 9;
  return draw == 5 ? 12 : 13;
}

struct CountBand {
  double from;
  double step;
};
constexpr std::array kCountBands{CountBand{100'000'000, 1'000'000},
                                 CountBand{10'000'000, 100'000},
                                 CountBand{1'000'000, 10'000},
                                 CountBand{100'000, 10'000},
                                 CountBand{10'000, 1'000},
                                 CountBand{1'000, 100},
                                 CountBand{100, 10}};

}  // namespace

bool TeaserLit(int teaser, int draw) {
  return draw >= 0 && draw <= kMostDraw && kLitByDraw[draw].at(teaser);
}

bool Lockable(int cell) { return cell >= 1 && cell <= kCells && cell != 11 && cell != 15; }

bool VaultLockable(int cell) { return Lockable(cell) && cell != 3 && cell != 7; }

std::span<const int> RevealedEntries(int draw) {
  return std::span{kRevealOrder}.first(RevealCount(draw));
}

// Draw 3 uncovers nine entries, so it adds 9 * 300,000 = 2,700,000.
double RevealAmount(int draw) { return RevealCount(draw) * kRevealPerCell; }

const DrawnChip& ChipOfDraw(int draw) {
  static constexpr std::array<DrawnChip, kChipDraws> kChips{
      {{15'000, "15k"}, {50'000, "50k"}, {100'000, "100k"}}};
  // Draws start at 1; at() throws for one outside the table.
  return kChips.at(draw - 1);
}

std::string ChipLabel(double amount) { return fmt::format("{:.7g}K", amount / 1000); }

// The bands reached add up: 25,000 reaches three and steps by 1,000 + 100 + 10 = 1,110. Below 100
// the step is 0, and the window then jumps straight to the target.
double CountIncrement(double target) {
  double step = 0;
  for (const CountBand& band : kCountBands) step += target >= band.from ? band.step : 0;
  return step;
}

}  // namespace QX::machine_bonus
