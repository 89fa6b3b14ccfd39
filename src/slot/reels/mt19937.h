#pragma once

#include <cstdint>
#include <random>

namespace MersenneTwister {

// The standard generator under a fixed key, so every new one gives the same sequence.
class MT19937 {
 public:
  MT19937();

  std::uint32_t genrand_int32() { return static_cast<std::uint32_t>(generator_()); }
  // From `min` to `max`, both included.
  int RandomRange(int min, int max) {
    return std::abs(static_cast<std::int32_t>(genrand_int32()) % (max - min + 1)) + min;
  }

 private:
  std::mt19937 generator_;
};

}  // namespace MersenneTwister
