#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>

// Amplifies stereo samples, turning down at once where they would clip and recovering slowly.
class Limiter {
 public:
  void Amplify(std::span<std::int16_t> samples, float gain) {
    constexpr float kCeiling = 32'000;
    constexpr float kRecovery = 1.f / 8'000;  // a frame; about a fifth of a second in all
    for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
      const float left = static_cast<float>(samples[i]) * gain;
      const float right = static_cast<float>(samples[i + 1]) * gain;
      const float peak = std::max({std::abs(left), std::abs(right), kCeiling});
      share_ = std::min(share_ + (1 - share_) * kRecovery, kCeiling / peak);
      samples[i] = static_cast<std::int16_t>(left * share_);
      samples[i + 1] = static_cast<std::int16_t>(right * share_);
    }
  }

 private:
  float share_ = 1;
};
