#pragma once

#include <cstdint>
#include <iosfwd>

namespace lab {

// One JSON object a line for each of the two line machines, from their own rules and tables.
void PrintLineOdds(std::int64_t spins, std::uint64_t seed, std::ostream& out);

}  // namespace lab
