#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/keys.h"
#include "lab/world/world.h"

namespace lab {

// The flags that a bonus holds in the store while it runs.
inline constexpr std::array kBonusFlags{keys::kBonusGameNowLive, keys::kMagicBonusGameOn,
                                        keys::kCleoBonusGameON, keys::kAnimalBonusGate,
                                        keys::kBonusGameAnimStart};

// What an ad must leave as it is: the game beneath it stands still, so that it costs no win, free
// spin or bonus. Throws a Failure at the first change.
class AdWatch {
 public:
  explicit AdWatch(const World& world) : world_(world) {}

  // Every frame, so that an ad that follows another within a sample is not taken for it.
  void AfterFrame();

 private:
  struct Beneath {
    std::string scene;
    double coins;
    int spins;
    std::array<int, kBonusFlags.size()> flags;
    int freeSpins, freeSpinTotal;
    bool operator==(const Beneath&) const = default;
  };
  Beneath Now() const;
  [[noreturn]] void Report(const Beneath& now) const;

  const World& world_;
  std::optional<Beneath> underAd_;  // while an ad shows, as it was when it came
};

}  // namespace lab
