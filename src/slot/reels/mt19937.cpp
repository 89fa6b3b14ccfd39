/*
 * Seeds the standard Mersenne Twister from a fixed four-word key. The constructor hands a
 * KeyedState to the engine, which asks it for the whole state; init_by_array makes that state by
 * filling it from a plain seed and then stirring it in two passes.
 */
#include "slot/reels/mt19937.h"

#include <algorithm>
#include <array>
#include <span>

#include "platform/ranges.h"

namespace MersenneTwister {
namespace {

constexpr std::array<std::uint32_t, 4> kKey{0x123, 0x234, 0x345, 0x456};
constexpr std::uint32_t kWords = std::mt19937::state_size;
using State = std::array<std::uint32_t, kWords>;

constexpr std::uint32_t Fold(std::uint32_t word) { return word ^ word >> 30; }

State init_genrand(std::uint32_t seed) {
  State state{seed};
  for (std::uint32_t i = 1; i < kWords; ++i) {
    state[i] = std::mt19937::initialization_multiplier * Fold(state[i - 1]) + i;
  }
  return state;
}

// The generator's seeding from a key, which the standard library lacks.
State init_by_array(std::span<const std::uint32_t> key) {
  State state = init_genrand(19650218);
  std::uint32_t at = 1;
  const auto stir = [&](std::uint32_t multiplier, std::uint32_t addend) {
    state[at] = (state[at] ^ Fold(state[at - 1]) * multiplier) + addend;
    if (++at < kWords) return;
    // The last word is copied to the front, because the step for word 1 mixes in the word before
    // it.
    state.front() = state.back();
    at = 1;
  };
  for (std::uint32_t step = 0; step < kWords; ++step) {
    const std::uint32_t part = step % key.size();
    stir(1664525, key[part] + part);
  }
  // The index is unsigned, so adding -at wraps round and subtracts it.
  for (std::uint32_t step = 1; step < kWords; ++step) stir(1566083941, -at);
  // A nonzero first word rules out an all-zero state, from which the generator would yield nothing
  // but zeros.
  state.front() = 0x80000000;
  return state;
}

// A seed sequence that hands over a whole state as it is.
struct KeyedState {
  using result_type = std::uint32_t;
  void generate(auto first, auto /*last*/) { rng::copy(init_by_array(kKey), first); }
};

}  // namespace

MT19937::MT19937() {
  KeyedState state;
  generator_.seed(state);
}

}  // namespace MersenneTwister
