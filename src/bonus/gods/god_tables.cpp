#include "bonus/gods/god_tables.h"

#include <algorithm>

#include "platform/ranges.h"

namespace god_rules {
namespace {

// The visits of the pick screen on which each box gives a god, one bit per visit.
constexpr std::array<unsigned, kBoxes> kGodVisits{
    0b00011, 0b00011, 0b01011, 0b00111, 0b01011, 0b00111, 0b00011, 0b00011,
};

struct Band {
  double upTo;  // totals up to this one, included
  double step;
};
constexpr std::array kBands{
    Band{500, 10},
    Band{10'000, 100},
    Band{50'000, 500},
    Band{500'000, 5'000},
};
constexpr double kLargeTotal = 100'000'000;

}  // namespace

const Outcome& OutcomeOf(int id) {
  const auto found = rng::find(kOutcomes, id, &Outcome::id);
  return found != kOutcomes.end() ? *found : kOutcomes.back();
}

bool GivesGod(int box, int visit) {
  if (box < 1 || box > kBoxes || visit < 1 || visit > kLastVisit) return false;
  return (kGodVisits[box - 1] >> (visit - 1) & 1) != 0;
}

double FinalCountStep(double total) {
  for (const Band& band : kBands) {
    if (total <= band.upTo) return band.step;
  }
  // A total of exactly 100,000,000 belongs to both of the last two bands and takes both steps.
  if (total == kLargeTotal) return 150'000;
  return total < kLargeTotal ? 50'000 : 100'000;
}

double NextFinalCount(double shown, double total) {
  return std::min(shown + FinalCountStep(total), total);
}

}  // namespace god_rules
