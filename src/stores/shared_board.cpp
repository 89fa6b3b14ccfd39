/*
 * Keeps one board in two stores. A submit writes the player's row in PostgreSQL with a number
 * drawn from a sequence and queues it; once the request's transaction has ended, Settle drops the
 * queue or sends it through Place to Redis and lets MarkPublished flag the rows. Single values are
 * read from the database, while positions and pages come from Redis and are refused as long as its
 * ready key is missing. Keep repairs the gap between the two: it replays rows when Redis is empty
 * or behind, then places and flags whatever is still unpublished.
 */
#include "stores/shared_board.h"

#include <fmt/format.h>

#include <charconv>
#include <tuple>

#include "services/refusal.h"

namespace stores {
namespace {

using services::PlayerKey;
using services::Refusal;
using services::Status;

// Redis holds scores as doubles, which are exact for whole numbers up to this one. Submit's SQL
// spells the same number out as 9007199254740991, so the two must change together.
constexpr std::int64_t kHighestSum = (std::int64_t{1} << 53) - 1;  // as on the embedded board
// Replay renews its 30-second key only between batches, so one batch has to be read and placed
// within that time. A sweep takes a single batch and leaves the rest to later rounds.
constexpr int kReplayBatch = 20'000, kSweepBatch = 10'000;         // rows
constexpr std::size_t kMarkBatch = 64;                             // rows
constexpr auto kMarkPatience = std::chrono::milliseconds{250};

// The keys, in the order that the scripts take them.
enum Key { kEveryone, kMembers, kAt, kReady, kReached, kReplaying, kSweeping };

// A member of a sorted set is "REACHED:PLAYER" with REACHED as 16 hexadecimal digits, so that of
// equal scores (the negated value) the one reached first sorts first, and texts compare as the
// numbers do.
std::string MemberOf(const services::Board::Standing& standing) {
  // Reached 255 by player 42 gives "00000000000000ff:42". The fixed width matters beyond sorting:
  // kPlace compares the first 16 characters, and Page cuts the text at 16 and 17.
  return fmt::format("{:016x}:{}", standing.reached, standing.player);
}

// KEYS: everyone, members, at, ready, reached. ARGV: player, value, member, is a member (0 or 1).
const RedisScript kPlace{R"lua(
local everyone, members, at, ready, reached = KEYS[1], KEYS[2], KEYS[3], KEYS[4], KEYS[5]
local player, member, score = ARGV[1], ARGV[3], -tonumber(ARGV[2])
local admitted = ARGV[4] == '1'
local old = redis.call('HGET', at, player)
if old == member then
  if admitted then redis.call('ZADD', members, score, member) end
  return 0
end
if old then
  if string.sub(old, 1, 16) > string.sub(member, 1, 16) then return 0 end
  redis.call('ZREM', everyone, old)
  if redis.call('ZREM', members, old) == 1 then admitted = true end
end
redis.call('ZADD', everyone, score, member)
if admitted then redis.call('ZADD', members, score, member) end
redis.call('HSET', at, player, member)
if redis.call('EXISTS', ready) == 1 then
  local when = tonumber(string.sub(member, 1, 16), 16)
  if when > tonumber(redis.call('GET', reached) or '0') then
    redis.call('SET', reached, string.format('%d', when))
  end
end
return 1
)lua"};

// KEYS: a set, at, ready. ARGV: player. The position from 0; -1 without a value; -2 while the
// board is being rebuilt.
const RedisScript kRank{R"lua(
local set, at, ready, player = KEYS[1], KEYS[2], KEYS[3], ARGV[1]
if redis.call('EXISTS', ready) == 0 then return -2 end
local member = redis.call('HGET', at, player)
if not member then return -1 end
return redis.call('ZRANK', set, member) or -1
)lua"};

// KEYS: ready, reached, replaying. ARGV: the latest reached that was replayed.
const RedisScript kReplayed{R"lua(
local ready, reached, replaying, latest = KEYS[1], KEYS[2], KEYS[3], ARGV[1]
if tonumber(latest) > tonumber(redis.call('GET', reached) or '0') then
  redis.call('SET', reached, latest)
end
redis.call('SET', ready, '1')
redis.call('DEL', replaying)
return 1
)lua"};

[[noreturn]] void Rebuilding() {
  throw Refusal(Status::Unavailable, "The boards are being rebuilt; try again.");
}

// Text that does not start with a number, the empty text included, gives 0. Keep relies on this
// when the reached key is absent.
std::int64_t Number(std::string_view text) {
  std::int64_t number = 0;
  std::from_chars(text.data(), text.data() + text.size(), number);
  return number;
}

// "{1,2,3}", an array as PostgreSQL reads it from text.
template <class Field>
std::string ArrayOf(const std::vector<services::Board::Standing>& standings, Field field) {
  // The doubled braces print as literal ones, so no standings give "{}", which PostgreSQL reads as
  // an empty array.
  std::vector<std::int64_t> values;
  for (const auto& standing : standings) values.push_back(standing.*field);
  return fmt::format("{{{}}}", fmt::join(values, ","));
}

}  // namespace

SharedBoard::SharedBoard(Postgres& database, const std::string& redisUrl, const std::string& prefix,
                         std::string name, Keeps keeps)
    : Board(std::move(name), keeps), database_(database), redis_(redisUrl, prefix) {
  // The order must be that of the enum Key, whose values index keys_. The name is read back from
  // the base class because the parameter has been moved from by now.
  for (const char* key :
       {"everyone", "members", "at", "ready", "reached", "replaying", "sweeping"}) {
    keys_.push_back(fmt::format("{}:board:{}:{}", prefix, this->name(), key));
  }
}

std::optional<services::Board::Standing> SharedBoard::StandingOf(PlayerKey player) {
  const auto row = database_.Query(
      "SELECT value, reached FROM statistics WHERE name = ? AND player = ?", name(), player);
  if (!row->executeStep()) return std::nullopt;
  return Standing{row->getColumn(0).getInt64(), row->getColumn(1).getInt64(), player};
}

std::optional<int> SharedBoard::PositionOf(PlayerKey player) {
  // The script tells its two failures apart by sign: -2 becomes a refusal, since the order is
  // incomplete, while -1 becomes an empty result for a player without a value.
  const RedisReply rank =
      redis_.Run(kRank, {keys_[kEveryone], keys_[kAt], keys_[kReady]}, {std::to_string(player)});
  if (rank.integer == -2) Rebuilding();
  if (rank.integer < 0) return std::nullopt;
  return static_cast<int>(rank.integer);
}

// Keeps::Last replaces the stored value; otherwise the new value is added to it, so 5 and then 3
// give 8. Both terms of the sum are capped beforehand, so adding them cannot overflow a BIGINT
// before LEAST cuts the result. When the stored value would not change, the WHERE clause
// suppresses the update, RETURNING gives no row and nothing is queued.
void SharedBoard::Submit(PlayerKey player, std::int64_t value, bool isMember) {
  // The new `reached` is drawn once the row is locked, so that it grows in the order of commits.
  const auto row =
      keeps() == Keeps::Last
          ? database_.Query(
                "INSERT INTO statistics AS s(name, player, value, reached)"
                " VALUES(?, ?, ?, nextval('reached')) ON CONFLICT(name, player) DO UPDATE"
                " SET value = excluded.value, reached = nextval('reached'), published = false"
                " WHERE s.value <> excluded.value RETURNING value, reached",
                name(), player, value)
          : database_.Query(
                "INSERT INTO statistics AS s(name, player, value, reached)"
                " VALUES(?, ?, LEAST(?, 9007199254740991), nextval('reached'))"
                " ON CONFLICT(name, player) DO UPDATE"
                " SET value = LEAST(s.value + excluded.value, 9007199254740991),"
                " reached = nextval('reached'), published = false"
                " WHERE s.value <> LEAST(s.value + excluded.value, 9007199254740991)"
                " RETURNING value, reached",
                name(), player, std::min(value, kHighestSum));
  if (!row->executeStep()) return;  // the same value as before
  // Only queued here, because the transaction may still be rolled back and Redis could not take
  // the value back with it.
  unplaced_.push_back(
      {{row->getColumn(0).getInt64(), row->getColumn(1).getInt64(), player}, isMember});
}

// The row keeps its reached number, so its member text stays the same and kPlace merely adds it to
// the members' set. Clearing the flag lets the keeper do this if Redis is away now. A player
// without a value on this board matches no row.
void SharedBoard::Admit(PlayerKey player) {
  const auto found = database_.Query(
      "UPDATE statistics SET published = false WHERE name = ? AND player = ?"
      " RETURNING value, reached",
      name(), player);
  while (found->executeStep()) {
    unplaced_.push_back({{found->getColumn(0).getInt64(), found->getColumn(1).getInt64(), player},
                         /*isMember=*/true});
  }
}

// A value is kept once it is committed; what Redis misses now, the keeper places later.
void SharedBoard::Settle(bool committed) {
  std::vector<Row> rows;
  // The queue is emptied before anything can fail or return, so a rolled-back request leaves
  // nothing for the next one to place.
  rows.swap(unplaced_);
  if (!committed || rows.empty()) return;
  try {
    Place(rows);
    MarkPublished(false);
  } catch (const Refusal&) {
    // A store is away.
  } catch (const std::exception& error) {
    fmt::print(stderr, "The service could not place a value on its board: {}\n", error.what());
  }
}

services::Board::Ranking SharedBoard::Page(bool members, std::size_t start, std::size_t count) {
  // ZRANGE includes its last index, hence the minus one: start 20 and count 10 ask for 20 to 29.
  const auto replies =
      redis_.Pipeline({{"EXISTS", keys_[kReady]},
                       {"ZRANGE", keys_[members ? kMembers : kEveryone], std::to_string(start),
                        std::to_string(start + count - 1), "WITHSCORES"}});
  const auto& [ready, list] = std::tie(replies[0].integer, replies[1].list);
  if (ready != 1) Rebuilding();
  Ranking page;
  // The list alternates member and score. "00000000000000ff:42" followed by "-1500" gives value
  // 1500, reached 255 and player 42; the sign is turned back because scores are stored negated.
  for (std::size_t i = 0; i + 1 < list.size(); i += 2) {
    const std::string_view member = list[i].text;
    page.push_back({.value = static_cast<std::int64_t>(-std::stod(list[i + 1].text)),
                    .reached = std::stoll(std::string{member.substr(0, 16)}, nullptr, 16),
                    .player = Number(member.substr(17))});
  }
  return page;
}

// The order of the arguments is the one kPlace reads. The script ignores a row older than the one
// it holds and replaces a newer one's predecessor, so rows may come in any order and more than
// once.
std::int64_t SharedBoard::Place(const std::vector<Row>& rows) {
  std::vector<std::vector<std::string>> arguments;
  std::int64_t latest = 0;
  for (const Row& row : rows) {
    arguments.push_back({std::to_string(row.standing.player), std::to_string(row.standing.value),
                         MemberOf(row.standing), row.isMember ? "1" : "0"});
    latest = std::max(latest, row.standing.reached);
  }
  // kReplaying is 5, so this passes the first five keys, which are those that kPlace takes.
  redis_.RunEach(kPlace, {keys_.begin(), keys_.begin() + kReplaying}, arguments);
  // Reached only if the pipeline did not throw. Rows that the script ignored as outdated are
  // listed too, which does no harm: MarkPublished matches on reached as well as on player.
  for (const Row& row : rows) placed_.push_back(row.standing);
  return latest;
}

// A row already published, or changed since, is left as it is.
void SharedBoard::MarkPublished(bool now) {
  const auto due = std::chrono::steady_clock::now();
  // Marks are gathered to spare the database an update for each submit: 10 rows placed 100 ms
  // after the last mark wait, while 64 rows, or 250 ms, let them through. Rows still waiting when
  // the process stops are simply placed again by a keeper.
  if (placed_.empty() ||
      (!now && placed_.size() < kMarkBatch && due - lastMarked_ < kMarkPatience)) {
    return;
  }
  // A row that another connection holds is left for the keeper: marks that waited for each other
  // could deadlock.
  database_.Execute(
      "UPDATE statistics SET published = true WHERE name = ? AND player IN ("
      " SELECT s.player FROM statistics AS s"
      " JOIN unnest(?::bigint[], ?::bigint[]) AS placed(player, reached)"
      " ON s.player = placed.player AND s.reached = placed.reached"
      " WHERE s.name = ? AND NOT s.published FOR UPDATE OF s SKIP LOCKED)",
      name(), ArrayOf(placed_, &Standing::player), ArrayOf(placed_, &Standing::reached), name());
  // Rows that the update skipped as locked are forgotten here as well; their flag in the table
  // stays false, and that is where the keeper looks. If the update throws, the list survives for
  // the next attempt.
  placed_.clear();
  lastMarked_ = due;
}

bool SharedBoard::Replay(std::int64_t after) {
  // NX makes the key a lock, and the expiry frees it if this process dies or an exception ends the
  // replay early.
  const auto locked = redis_.Command({"SET", keys_[kReplaying], "1", "NX", "PX", "30000"});
  if (locked.kind == RedisReply::Kind::Nil) return false;
  std::int64_t latest = after;
  for (;;) {
    std::vector<Row> rows;
    // Each batch starts after the highest reached of the one before, so rows are walked in order
    // without an offset.
    const auto found = database_.Query(
        "SELECT player, value, reached, player IN (SELECT player FROM accounts) FROM statistics"
        " WHERE name = ? AND reached > ? ORDER BY reached LIMIT ?",
        name(), latest, kReplayBatch);
    while (found->executeStep()) {
      // The columns arrive as player, value, reached, but a Standing is filled as value, reached,
      // player. PostgreSQL writes a true boolean as "t".
      rows.push_back({{found->getColumn(1).getInt64(), found->getColumn(2).getInt64(),
                       found->getColumn(0).getInt64()},
                      found->getColumn(3).getString() == "t"});
    }
    if (rows.empty()) break;
    latest = std::max(latest, Place(rows));
    placed_.clear();  // a replay places what is published already
    redis_.Command({"PEXPIRE", keys_[kReplaying], "30000"});
  }
  // Ready is set only after the last batch, so a rebuild that breaks off leaves the board refused
  // rather than partly shown. An empty table gets here too, and its board becomes ready.
  redis_.Run(kReplayed, {keys_[kReady], keys_[kReached], keys_[kReplaying]},
             {std::to_string(latest)});
  return true;
}

void SharedBoard::Keep() {
  const auto state = redis_.Pipeline({{"EXISTS", keys_[kReady]}, {"GET", keys_[kReached]}});
  const auto& [ready, reached] = std::tie(state[0].integer, state[1].text);
  if (ready != 1) {
    if (!Replay(0)) return;
  } else {
    const auto published = database_.Query(
        "SELECT coalesce(max(reached), 0) FROM statistics WHERE name = ? AND published", name());
    published->executeStep();
    const std::int64_t placed = Number(reached);
    // If the database has published up to 900 and Redis remembers 700, Redis has lost writes, and
    // only rows after 700 are replayed. When another process holds the replay, this round ends
    // without a sweep.
    if (published->getColumn(0).getInt64() > placed && !Replay(placed)) return;
  }
  // One process's keeper at a time places what the submits left.
  if (redis_.Command({"SET", keys_[kSweeping], "1", "NX", "PX", "2000"}).kind ==
      RedisReply::Kind::Nil) {
    // The key is left to expire rather than deleted, so sweeps of one board start at least two
    // seconds apart across all processes.
    return;
  }
  std::vector<Row> rows;
  const auto unpublished = database_.Query(
      "SELECT player, value, reached, player IN (SELECT player FROM accounts) FROM statistics"
      " WHERE name = ? AND NOT published LIMIT ?",
      name(), kSweepBatch);
  while (unpublished->executeStep()) {
    rows.push_back({{unpublished->getColumn(1).getInt64(), unpublished->getColumn(2).getInt64(),
                     unpublished->getColumn(0).getInt64()},
                    unpublished->getColumn(3).getString() == "t"});
  }
  if (rows.empty()) return;
  Place(rows);
  // Marked without waiting for a full batch, as the next sweep would otherwise read and place the
  // same rows again.
  MarkPublished(true);
}

}  // namespace stores
