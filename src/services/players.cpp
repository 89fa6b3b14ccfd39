/*
 * Keeps players, their accounts and their tokens in the database, all tied together by the
 * player's row key. Create adds a player for a device; OfDevice, OfToken and OfAccount find the
 * key again, and ProfileOf and ProfilesOf turn keys into profiles. Device ids and tokens are
 * stored as hashes, so a lookup hashes what it is given and compares. Names are held by the key
 * from ReadNameOf, which CheckNameFor looks up and NameAccount writes.
 */
#include "services/players.h"

#include <algorithm>
#include <cctype>
#include <unordered_map>

#include "platform/ranges.h"
#include "services/names.h"
#include "services/refusal.h"
#include "services/secrets.h"

namespace services {
namespace {

constexpr std::int64_t kMostPlayers = 1'000'000;
constexpr int kTokensKept = 8;  // of each kind, for each player
constexpr std::size_t kTokenBytes = 32, kIdBytes = 8;

std::optional<PlayerKey> KeyFrom(const Sql::Rows& query) {
  if (!query->executeStep()) return std::nullopt;
  return query->getColumn(0).getInt64();
}

// Latin letters, accented ones included, digits and a little punctuation: nothing that could be
// markup or invisible, and no letter of another script that looks like a Latin one.
bool IsNameCharacter(char32_t character) {
  constexpr std::u32string_view kPunctuation = U" -_.'";
  if (character < 0x80) {
    return std::isalnum(static_cast<int>(character)) ||
           kPunctuation.find(character) != kPunctuation.npos;
  }
  // The two values left out are the multiplication and division signs, which Unicode places among
  // these letters.
  const bool isLatinLetter =
      character >= 0xc0 && character <= 0x17f && character != 0xd7 && character != 0xf7;
  // An accent is still a character of its own where Unicode has no composed letter for the pair.
  const bool isAccent = character >= 0x300 && character <= 0x36f;
  return isLatinLetter || isAccent;
}

// The key that the name is held by.
std::string KeyOfAllowed(const std::string& name) {
  const auto read = ReadNameOf(name);
  if (!read) throw Refusal(Status::Malformed, "Use letters, digits, spaces or - _ . ' only.");
  // Combining accents are not counted, so a letter with a separate accent is one character. The
  // check for at least 2 also ensures that front and back exist below.
  const auto length = rng::count_if(
      read->characters, [](char32_t character) { return character < 0x300 || character > 0x36f; });
  if (length < 2 || length > 16) throw Refusal(Status::Malformed, "Use 2 to 16 characters.");
  if (!rng::all_of(read->characters, IsNameCharacter) || read->characters.front() == U' ' ||
      read->characters.back() == U' ') {
    throw Refusal(Status::Malformed, "Use letters, digits, spaces or - _ . ' only.");
  }
  // The key is already folded, so "GUEST 12" and "Guést" are caught too. ProfileFrom names players
  // without an account "Guest" and a number, which nobody may pick as a name.
  if (read->key.starts_with("guest") || read->key == "you") {
    throw Refusal(Status::Taken, "That name is reserved.");
  }
  return read->key;
}

}  // namespace

std::int64_t Players::Now() const {
  return std::chrono::duration_cast<std::chrono::seconds>(clock_.UtcNow().time_since_epoch())
      .count();
}

std::optional<PlayerKey> Players::OfDevice(const std::string& deviceId) {
  return KeyFrom(
      database_.Query("SELECT key FROM players WHERE device_hash = ?", HashOf(deviceId)));
}

PlayerKey Players::Create(const std::string& deviceId) {
  if (KeyFrom(database_.Query("SELECT count(*) FROM players")).value_or(0) >= kMostPlayers) {
    throw Refusal(Status::Full, "The service has no room for more players.");
  }
  // The device must not have a player yet: device_hash is unique, so a second insert would fail.
  // SQLite picks the row's key, which is why it is looked up afterwards.
  database_.Execute("INSERT INTO players(id, device_hash) VALUES(?, ?)",
                    RandomHex(random_, kIdBytes), HashOf(deviceId));
  return *OfDevice(deviceId);
}

PlayerKey Players::OfToken(const std::string& token, TokenKind kind) {
  // With a lifetime of 100 and the time at 1000, a token issued at 901 still counts and one issued
  // at 900 does not, the same edge by which IssueToken deletes.
  const auto player = KeyFrom(
      database_.Query("SELECT player FROM tokens WHERE hash = ? AND kind = ? AND issued > ?",
                      HashOf(token), static_cast<int>(kind), Now() - tokenLifetime_.count()));
  if (!player) throw Refusal(Status::NotLoggedIn, "Log in first.");
  return *player;
}

PlayerKey Players::OfAccount(const std::string& accountId) {
  const auto player =
      KeyFrom(database_.Query("SELECT player FROM accounts WHERE id = ?", accountId));
  if (!player) throw Refusal(Status::NotFound, "There is no such account.");
  return *player;
}

namespace {

// From a row of players.id, display_name, accounts.id and name.
Profile ProfileFrom(const Sql::Rows& row) {
  Profile profile{row->getColumn(0).getString(), row->getColumn(1).getString(),
                  row->getColumn(2).getString(), row->getColumn(3).getString()};
  // Six hex digits give at most 16777215, which fits an int. An id that begins with "00000a" gives
  // 10: picture 10 and, without an account name, "Guest 1010". Guest numbers run from 1000 to
  // 9999, so two players can share one.
  const int number = std::stoi(profile.id.substr(0, 6), nullptr, 16);
  if (profile.name.empty()) profile.name = "Guest " + std::to_string(1000 + number % 9000);
  profile.picture = number;
  return profile;
}

// The query of ProfilesOf, with a parameter for each player of a page.
const std::string kProfilesOfPage = [] {
  std::string sql =
      "SELECT players.id, display_name, accounts.id, name, key FROM players"
      " LEFT JOIN accounts ON player = key WHERE key IN (?";
  // Starts at 1 because the text above already holds the first parameter. Their number must equal
  // the count of values that ProfilesOf passes.
  for (std::size_t i = 1; i < Players::kLargestPage; ++i) sql += ", ?";
  return sql + ")";
}();

}  // namespace

Profile Players::ProfileOf(PlayerKey player) {
  const auto row = database_.Query(
      "SELECT players.id, display_name, accounts.id, name FROM players"
      " LEFT JOIN accounts ON player = key WHERE key = ?",
      player);
  // The player must be the key of an existing row, since ProfileFrom reads the row that this step
  // lands on.
  row->executeStep();
  return ProfileFrom(row);
}

std::vector<Profile> Players::ProfilesOf(std::span<const PlayerKey> players) {
  // A short list leaves the other places at 0, so every parameter has a value and none keeps one
  // from an earlier use of the compiled statement.
  std::vector<SqlValue> keys(kLargestPage, SqlValue{PlayerKey{0}});  // no player's key
  std::copy(players.begin(), players.begin() + std::min(players.size(), kLargestPage),
            keys.begin());
  // The text is one lasting string because Database::Run finds its compiled statements by the
  // address of the SQL, not by its content.
  const auto rows = database_.QueryList(kProfilesOfPage.c_str(), std::move(keys));
  std::unordered_map<PlayerKey, Profile> found;
  while (rows->executeStep()) found.emplace(rows->getColumn(4).getInt64(), ProfileFrom(rows));
  std::vector<Profile> profiles;
  // The rows come in no set order and once for each key, so the given list is walked to keep its
  // order and its repeats. Players beyond kLargestPage were not in the query and are looked up one
  // by one.
  for (const PlayerKey player : players) {
    const auto profile = found.find(player);
    profiles.push_back(profile != found.end() ? profile->second : ProfileOf(player));
  }
  return profiles;
}

std::string Players::IssueToken(PlayerKey player, TokenKind kind) {
  std::string token = RandomHex(random_, kTokenBytes);
  const std::int64_t now = Now();
  // The new token goes in first, so that it has the highest serial and is among the kTokensKept
  // that the last statement spares. Expired tokens go whatever their kind, but the count is held
  // for this kind alone: a ninth ends the oldest.
  database_.Execute("INSERT INTO tokens(hash, kind, player, issued) VALUES(?, ?, ?, ?)",
                    HashOf(token), static_cast<int>(kind), player, now);
  database_.Execute("DELETE FROM tokens WHERE player = ? AND issued <= ?", player,
                    now - tokenLifetime_.count());
  database_.Execute(
      "DELETE FROM tokens WHERE player = ? AND kind = ? AND serial NOT IN (SELECT serial FROM"
      " tokens WHERE player = ? AND kind = ? ORDER BY serial DESC LIMIT ?)",
      player, static_cast<int>(kind), player, static_cast<int>(kind), kTokensKept);
  return token;
}

void Players::EndTokens(PlayerKey player) {
  // No kind is named, so the player is logged out everywhere, and OfToken refuses all tokens
  // issued before.
  database_.Execute("DELETE FROM tokens WHERE player = ?", player);
}

void Players::CheckNameFor(PlayerKey player, const std::string& name) {
  const auto holder = KeyFrom(
      database_.Query("SELECT player FROM accounts WHERE name_key = ?", KeyOfAllowed(name)));
  // A player may hold the key already, as when changing "ann" to "Ann", which is no clash.
  if (holder && *holder != player) throw Refusal(Status::Taken, "That name is taken.");
}

void Players::NameAccount(PlayerKey player, const std::string& name) {
  // The new id is used only for a first account. On a later call just the name and its key change,
  // so the id, which SetDisplayName compares with, stays the same. The conflict clause covers the
  // player alone: a key held by someone else makes the statement fail on the unique index.
  database_.Execute(
      "INSERT INTO accounts(player, id, name, name_key) VALUES(?, ?, ?, ?)"
      " ON CONFLICT(player) DO UPDATE SET name = excluded.name, name_key = excluded.name_key",
      player, RandomHex(random_, kIdBytes), name, KeyOfAllowed(name));
}

void Players::SetDisplayName(PlayerKey player, const std::string& displayName) {
  // Boards look a row's name and picture up by it, so any other would be an impersonation.
  if (displayName != ProfileOf(player).accountId) {
    throw Refusal(Status::Forbidden, "The display name must be the player's own account id.");
  }
  database_.Execute("UPDATE players SET display_name = ? WHERE key = ?", displayName, player);
}

}  // namespace services
