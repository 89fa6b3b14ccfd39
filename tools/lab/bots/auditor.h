#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/widgets/control.h"
#include "lab/bots/ad_watch.h"
#include "lab/world/world.h"

namespace lab {

// The stored balance less what the ledger explains; 0 within the rounding of fractional bets.
double UnexplainedCoins(const World& world);
std::string DescribeBalance(const World& world);

// Watches for lost coins and stranded players, and throws a Failure at the first. It only looks,
// so a replay of the same input leads it to the same finding in the same frame.
class Auditor {
 public:
  // Progress alone suits a script that has set keys by hand.
  enum class Scope { Progress, Everything };

  // Seconds after which everything that holds at rest has been checked.
  static constexpr double kSettleTime = 5;

  Auditor(World& world, Scope scope);

  void AfterFrame();
  // A scene has come, if only the same one again, by a jump that no player can make.
  void BeginScene();
  // Once the game has quit.
  void CheckClosed();

  // What the bots go by. Progress is a spin, a bonus game's own spin or a new scene; quiet is rest
  // without a pop-up.
  bool InMachine() const { return !spinControls_.empty(); }
  bool busy() const { return busy_; }
  double SecondsWithoutProgress() const { return world_.seconds() - progressAt_; }
  double SecondsAtRest() const { return sampledAt_ - busyAt_; }
  double SecondsQuiet() const { return sampledAt_ - disturbedAt_; }

 private:
  // What a refused spin must leave as it was.
  struct Counters {
    double coins;
    long entries;
    int spins;
    std::vector<std::pair<std::string_view, double>> values;
    bool operator==(const Counters&) const = default;
  };
  struct SpinPress {
    Counters before;  // the finger landed
    double at;        // it was lifted; 0 while it is down
    std::string control;
  };

  void Arrive();
  void ThrowFinding();
  Counters Count() const;
  void FollowSpinPresses();
  void Sample();
  void FollowSpins();
  void CheckProgress(const Ref<Component>& busy) const;
  void CheckLedger() const;
  void CheckMainBalance(const std::string& when) const;
  void CheckShownBalance() const;
  void CheckFlags() const;
  void CheckCover();
  // Empty when a spin could start.
  std::string SpinObstacle() const;

  World& world_;
  Scope scope_;
  AdWatch adWatch_;
  std::string scene_;
  std::vector<Ref<Control>> spinControls_;
  std::vector<char> spinHeld_;          // by spin control, after the latest frame
  Counters counted_{};                  // after the latest frame
  std::optional<SpinPress> spinPress_;  // at rest, that has not yet started a spin
  double spunAt_ = 0;                   // the latest spin began
  int framesToSample_ = 0;

  // As of the latest sample.
  bool busy_ = false;
  int spins_;
  int bonusSpins_;
  double bets_;
  double mainBalance_ = 0;
  double coins_ = 0;
  int freeSpinsInARow_ = 0;

  // When each was last the case, in the world's seconds.
  double sampledAt_ = 0;
  double progressAt_ = 0;
  double busyAt_ = 0;
  double restingAt_ = 0;
  double disturbedAt_ = 0;
  double countingAt_ = 0;
  double playableAt_ = 0;
};

}  // namespace lab
