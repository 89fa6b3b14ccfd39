#pragma once

#include <stdexcept>
#include <string>

namespace lab {

// Ends a script or a soak.
class Failure : public std::runtime_error {
 public:
  enum class Kind { Error, Coins, Stuck };

  explicit Failure(const std::string& what, Kind kind = Kind::Error, double coins = 0)
      : std::runtime_error(what), kind(kind), coins(coins) {}

  Kind kind;
  double coins;  // how many are unexplained
};

}  // namespace lab
