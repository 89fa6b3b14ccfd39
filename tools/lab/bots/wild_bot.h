#pragma once

#include "lab/player.h"

namespace lab {

// Does anything at any moment. The player must have an auditor.
class WildBot {
 public:
  WildBot(Player& player, std::uint64_t seed) : player_(player), random_(seed) {}

  // Returns early when the game quits. The network may be left off.
  void Rampage(double seconds);

 private:
  void Act();
  void PressAnything(double seconds);
  Vec2 Anywhere();

  Player& player_;
  SeededRandom random_;
};

}  // namespace lab
