#pragma once

#include <cstdint>
#include <iosfwd>

namespace lab {

struct OddsPlan {
  int machine = 0;  // its id; 0 is every machine
  std::int64_t spins = 5'000'000;
};

// One JSON object a line for each machine to `out`, and how often its features come to `notes`.
void PrintOdds(const OddsPlan& plan, std::uint64_t seed, std::ostream& out, std::ostream& notes);

}  // namespace lab
