#pragma once

#include <optional>
#include <string>
#include <vector>

#include "services/database.h"

namespace services {

// One statistic of every player, and the players' order by it.
class Board {
 public:
  enum class Keeps { Last, Sum };

  struct Standing {
    std::int64_t value = 0;
    std::int64_t reached = 0;  // of two equal values, the one reached first ranks higher
    PlayerKey player = 0;
  };
  using Ranking = std::vector<Standing>;  // best first

  Board(std::string name, Keeps keeps) : name_(std::move(name)), keeps_(keeps) {}
  virtual ~Board() = default;

  const std::string& name() const { return name_; }
  Keeps keeps() const { return keeps_; }

  virtual std::optional<Standing> StandingOf(PlayerKey player) = 0;
  virtual std::optional<int> PositionOf(PlayerKey player) = 0;
  virtual void Submit(PlayerKey player, std::int64_t value, bool isMember) = 0;
  // The player has opened a social account.
  virtual void Admit(PlayerKey player) = 0;
  // Up to `count` standings from position `start`, best first: of everyone, or of the players who
  // have a social account.
  virtual Ranking Page(bool members, std::size_t start, std::size_t count) = 0;
  // The transaction of the request that submitted or admitted has ended.
  virtual void Settle(bool /*committed*/) {}

 protected:
  // What a board holds once `value` is submitted over `before`.
  std::int64_t Kept(const std::optional<Standing>& before, std::int64_t value) const;

 private:
  std::string name_;
  Keeps keeps_;
};

// The service's boards.
struct BoardKind {
  const char* name;
  Board::Keeps keeps;
};
inline constexpr BoardKind kBoards[] = {{"Score", Board::Keeps::Last},
                                        {"Coins", Board::Keeps::Sum}};

// A board of this process alone. The database holds the values; their order is kept in memory,
// because SQL finds a position only by counting the rows above it.
class MemoryBoard : public Board {
 public:
  MemoryBoard(Sql& database, std::string name, Keeps keeps);

  std::optional<Standing> StandingOf(PlayerKey player) override;
  std::optional<int> PositionOf(PlayerKey player) override;
  void Submit(PlayerKey player, std::int64_t value, bool isMember) override;
  void Admit(PlayerKey player) override;
  Ranking Page(bool members, std::size_t start, std::size_t count) override;
  void Settle(bool committed) override;

 private:
  struct Change {
    std::optional<Standing> before;
    Standing after;
    bool everyone, members;  // the rankings that it moves
  };

  Sql& database_;
  std::vector<Change> unsettled_;  // made in the request's transaction
  Ranking everyone_, members_;
  std::int64_t latest_ = 0;  // the highest `reached`
};

}  // namespace services
