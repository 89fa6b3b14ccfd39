#include "platform/random_source.h"

// A counter with an odd stride, scrambled by two multiply-and-fold rounds (SplitMix64).
std::uint64_t SeededRandom::Next() {
  state_ += 0x9e3779b97f4a7c15;
  std::uint64_t bits = state_;
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  return bits ^ bits >> 31;
}

int SeededRandom::Range(int low, int high) {
  if (high <= low) return low;
  // Sixty-four bits over a span of at most thirty-two leave no measurable bias.
  const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
  return static_cast<int>(low + static_cast<std::int64_t>(Next() % span));
}

float SeededRandom::Value() {
  constexpr int kFloatBits = 24;
  return static_cast<float>(Next() >> (64 - kFloatBits)) / (1 << kFloatBits);
}
