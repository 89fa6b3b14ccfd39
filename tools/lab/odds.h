#pragma once

#include <cstdint>
#include <iosfwd>

#include "lab/world/world.h"

namespace lab {

struct OddsPlan {
  int machine = 0;  // its id; 0 is every machine
  std::int64_t spins = 5'000'000;
};

// One JSON object a line for each machine to `out`, and how often its features come to `notes`.
void PrintOdds(const OddsPlan& plan, std::uint64_t seed, std::ostream& out, std::ostream& notes);

// The table of docs/odds.md, a row for each reel machine of the machine files, from the steadiest
// to the wildest: the odds of PrintOdds with `seed`, and what a calm bot's soak of `hours` of each
// machine with `soakSeed` returned, in all and of the machine's own play.
struct OddsTablePlan {
  std::int64_t spins = 2'000'000;
  double hours = 20;
  std::uint64_t soakSeed = 5;
};
void PrintOddsTable(const OddsTablePlan& plan, std::uint64_t seed, std::ostream& out);

}  // namespace lab
