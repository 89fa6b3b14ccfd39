#pragma once

#include <chrono>

#include "services/board.h"
#include "stores/postgres.h"
#include "stores/redis.h"

namespace stores {

// A board shared by every service process: PostgreSQL holds each player's value, which is the
// truth, and Redis two sorted sets of the order (everyone, and the players with an account).
//
// A submit commits its value first and then places it in Redis; a row is marked published once it
// is placed. A value placed twice, or late, changes nothing, since a row carries when it was
// reached and Redis keeps only the latest. What a process did not place before it stopped, or
// while Redis was away, the keeper places; a board that Redis lost, or that is behind, it rebuilds.
class SharedBoard : public services::Board {
 public:
  // The board's keys in Redis begin with `prefix`.
  SharedBoard(Postgres& database, const std::string& redisUrl, const std::string& prefix,
              std::string name, Keeps keeps);

  std::optional<Standing> StandingOf(services::PlayerKey player) override;
  std::optional<int> PositionOf(services::PlayerKey player) override;
  void Submit(services::PlayerKey player, std::int64_t value, bool isMember) override;
  void Admit(services::PlayerKey player) override;
  Ranking Page(bool members, std::size_t start, std::size_t count) override;
  // Places in Redis what the request committed.
  void Settle(bool committed) override;

  // The keeper's round: rebuilds what Redis lacks, then places what is unpublished. Only one
  // process rebuilds a board at a time.
  void Keep();

 private:
  struct Row {
    Standing standing;
    bool isMember = false;
  };

  // Places rows in Redis; returns the latest `reached` among them.
  std::int64_t Place(const std::vector<Row>& rows);
  void MarkPublished(bool now);
  // Places every row reached after `after`; false when another process is at it.
  bool Replay(std::int64_t after);

  Postgres& database_;
  Redis redis_;
  std::vector<std::string> keys_;  // the board's keys in Redis, as the scripts take them
  std::vector<Row> unplaced_;      // submitted or admitted in the request's transaction
  std::vector<Standing> placed_;   // to be marked published
  std::chrono::steady_clock::time_point lastMarked_;
};

}  // namespace stores
