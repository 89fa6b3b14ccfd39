#pragma once

#include <stdexcept>
#include <string>

namespace lab {

// Ends a script or a soak.
class Failure : public std::runtime_error {
 public:
  enum class Kind {
    Error,
    Coins,        // the balance is not what the ledger explains
    Stuck,        // the player cannot go on
    PaidTwice,    // a second credit for the same share of one event
    Unearned,     // a credit that names no event of its launch
    RefusedSpin,  // a spin that did not start moved the balance or a counter
    GamesLost,    // a run ended, or its scene did, with free games that it awarded unplayed
    WrongWindow,  // a result window shows other than what its run paid
  };

  explicit Failure(const std::string& what, Kind kind = Kind::Error, double coins = 0)
      : std::runtime_error(what), kind(kind), coins(coins) {}

  Kind kind;
  double coins;  // how many are unexplained
};

}  // namespace lab
