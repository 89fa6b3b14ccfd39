#pragma once

#include <optional>
#include <string>
#include <vector>

#include "services/database.h"

namespace services {

// One statistic of every player. The database holds the values; their order is kept in memory,
// because SQL finds a position only by counting the rows above it.
class Board {
 public:
  enum class Keeps { Last, Sum };

  struct Standing {
    std::int64_t value = 0;
    std::int64_t reached = 0;  // of two equal values, the one reached first ranks higher
    PlayerKey player = 0;
  };
  using Ranking = std::vector<Standing>;  // best first

  Board(Database& database, std::string name, Keeps keeps);

  const std::string& name() const { return name_; }
  const Ranking& everyone() const { return everyone_; }
  // The players who have a social account.
  const Ranking& members() const { return members_; }

  std::optional<Standing> StandingOf(PlayerKey player);
  std::optional<int> PositionOf(PlayerKey player);
  void Submit(PlayerKey player, std::int64_t value, bool isMember);
  // The player has opened a social account.
  void Admit(PlayerKey player);

 private:
  Database& database_;
  std::string name_;
  Keeps keeps_;
  Ranking everyone_, members_;
  std::int64_t latest_ = 0;  // the highest `reached`
};

}  // namespace services
