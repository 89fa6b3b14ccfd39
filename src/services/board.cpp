/*
 * Stores a statistic's values in the database and keeps two sorted rankings in memory, one of
 * everyone and one of the members. Submit writes its row at once, but Submit and Admit only queue
 * the moves in the rankings, which Settle then applies or drops. PositionOf and Page therefore
 * show settled changes only, while StandingOf reads the database.
 */
#include "services/board.h"

#include <algorithm>

#include "platform/ranges.h"

namespace services {
namespace {

constexpr std::int64_t kHighestSum = (std::int64_t{1} << 53) - 1;  // exact in any JSON reader

// Submit gives each new standing a higher `reached`, so equal values still have a definite order
// and a binary search can find one exact entry.
bool RanksHigher(const Board::Standing& a, const Board::Standing& b) {
  return a.value != b.value ? a.value > b.value : a.reached < b.reached;
}

auto PlaceOf(Board::Ranking& ranking, const Board::Standing& standing) {
  return rng::lower_bound(ranking, standing, RanksHigher);
}

// The old entry is found by its old standing. The player is compared because a newly admitted
// member has a `before` that this ranking does not hold yet, and the search then ends at someone
// else's place.
void Replace(Board::Ranking& ranking, const std::optional<Board::Standing>& before,
             const Board::Standing& after) {
  if (before) {
    const auto place = PlaceOf(ranking, *before);
    if (place != ranking.end() && place->player == after.player) ranking.erase(place);
  }
  ranking.insert(PlaceOf(ranking, after), after);
}

}  // namespace

// With 100 held, submitting 50 gives 150 on a Sum board and 50 on a Last one.
std::int64_t Board::Kept(const std::optional<Standing>& before, std::int64_t value) const {
  return before && keeps_ == Keeps::Sum ? std::min(before->value + value, kHighestSum) : value;
}

MemoryBoard::MemoryBoard(Sql& database, std::string name, Keeps keeps)
    : Board(std::move(name), keeps), database_(database) {
  // This ORDER BY must agree with RanksHigher, since the rows are appended unsorted and later
  // binary searches rely on their order.
  const auto rows = database_.Query(
      "SELECT value, reached, player, player IN (SELECT player FROM accounts) FROM statistics"
      " WHERE name = ? ORDER BY value DESC, reached",
      this->name());
  while (rows->executeStep()) {
    const Standing standing{rows->getColumn(0).getInt64(), rows->getColumn(1).getInt64(),
                            rows->getColumn(2).getInt64()};
    everyone_.push_back(standing);
    if (rows->getColumn(3).getInt() != 0) members_.push_back(standing);
    latest_ = std::max(latest_, standing.reached);
  }
}

std::optional<Board::Standing> MemoryBoard::StandingOf(PlayerKey player) {
  const auto row = database_.Query(
      "SELECT value, reached FROM statistics WHERE name = ? AND player = ?", name(), player);
  if (!row->executeStep()) return std::nullopt;
  return Standing{row->getColumn(0).getInt64(), row->getColumn(1).getInt64(), player};
}

std::optional<int> MemoryBoard::PositionOf(PlayerKey player) {
  const auto standing = StandingOf(player);
  if (!standing) return std::nullopt;
  return static_cast<int>(PlaceOf(everyone_, *standing) - everyone_.begin());
}

void MemoryBoard::Submit(PlayerKey player, std::int64_t value, bool isMember) {
  const auto before = StandingOf(player);
  value = Kept(before, value);
  // An unchanged value keeps its old `reached`, so repeating a score does not cost the player the
  // place among equals.
  if (before && before->value == value) return;
  const Standing after{value, ++latest_, player};
  database_.Execute("REPLACE INTO statistics(name, player, value, reached) VALUES(?, ?, ?, ?)",
                    name(), player, after.value, after.reached);
  unsettled_.push_back({before, after, /*everyone=*/true, isMember});
}

// A player without a standing needs nothing here; a later Submit with `isMember` set enters both
// rankings.
void MemoryBoard::Admit(PlayerKey player) {
  if (const auto standing = StandingOf(player)) {
    unsettled_.push_back({standing, *standing, /*everyone=*/false, /*members=*/true});
  }
}

// The order in memory follows the file: a change whose transaction was rolled back is dropped.
void MemoryBoard::Settle(bool committed) {
  if (committed) {
    for (const Change& change : unsettled_) {
      if (change.everyone) Replace(everyone_, change.before, change.after);
      if (change.members) Replace(members_, change.before, change.after);
    }
  }
  unsettled_.clear();
}

Board::Ranking MemoryBoard::Page(bool members, std::size_t start, std::size_t count) {
  const Ranking& ranking = members ? members_ : everyone_;
  if (start >= ranking.size()) return {};
  const auto first = ranking.begin() + static_cast<std::ptrdiff_t>(start);
  // The count is cut to what is left: of 25 standings, start 20 and count 10 give the last 5.
  return {first, first + static_cast<std::ptrdiff_t>(std::min(count, ranking.size() - start))};
}

}  // namespace services
