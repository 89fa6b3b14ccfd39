#pragma once

#include "engine/widgets/popup.h"
#include "lab/player.h"

namespace lab {

// Does anything at any moment, as hurried fingers do: it taps twice where once would do, taps a
// window in the frame in which it appears, changes the bet between free games and quits in the
// middle of a bonus. The player must have an auditor.
class WildBot {
 public:
  WildBot(Player& player, std::uint64_t seed) : player_(player), random_(seed) {}

  // Returns early when the game quits. The network may be left off.
  void Rampage(double seconds);

 private:
  void Act();
  void PressAnything(double seconds);
  // Steps the game that long, and now and then taps a window in the frame in which it appears.
  void Wait(double seconds);
  bool WindowAppeared();
  // Free games or a bonus are under way.
  bool BonusUnderWay() const;
  Vec2 Anywhere();

  Player& player_;
  SeededRandom random_;
  std::size_t controls_ = 0;  // as the latest frame ended
  const Popup* popup_ = nullptr;
};

}  // namespace lab
