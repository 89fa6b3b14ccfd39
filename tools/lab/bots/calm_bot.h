#pragma once

#include <functional>
#include <limits>
#include <unordered_map>

#include "lab/bots/roles.h"
#include "lab/player.h"

namespace lab {

// Plays as a patient person would: four times a second it looks at what can be touched and weighs
// each control by its role and by what it is after. The player must have an auditor.
class CalmBot {
 public:
  CalmBot(Player& player, std::uint64_t seed) : player_(player), random_(seed) {}

  // All of these return early when the scene ends or the game quits.
  void Play(int spins);
  // Finishes what is under way, closes the pop-ups and lets the counts settle.
  void Rest();
  // Looks around a scene that is no machine.
  void Linger(double seconds);
  // Takes a door, those taken least often first.
  void Leave();
  // Throws when the spins could not be played.
  void PlayAndRest(int spins);

  // It also opens menus, watches videos and now and then quits.
  bool curious = false;
  // In the world's seconds; only Rest goes on beyond it.
  double deadline = std::numeric_limits<double>::infinity();

 private:
  enum class Mood { Play, Finish, Leave, Broke };
  struct Memory {
    int presses = 0;
    double pressedAt = -std::numeric_limits<double>::infinity();
  };

  void Pursue(Mood mood, const std::function<bool()>& done);
  void Act(Mood mood);
  void Press(const Offer& offer);
  double Weight(const Offer& offer, Mood mood);
  double SpinWeight(Mood mood) const;
  bool MachineBonusRuns() const;
  bool AnimalGamesWait() const;
  double DoorWeight(const Offer& offer, Mood mood);
  double Interest(const Offer& offer, Mood mood);

  World& world() const { return player_.world(); }
  const Auditor& auditor() const { return *player_.auditor(); }
  bool TimeIsUp() const { return world().seconds() >= deadline; }

  Player& player_;
  SeededRandom random_;
  std::unordered_map<std::string, Memory> memory_;  // by Offer::name
  int refusals_ = 0;  // presses of the spin button at rest, in a row, that started nothing
  bool inPopup_ = false;
  int fewestDoorPresses_ = 0;  // among the doors on offer
};

}  // namespace lab
