#pragma once

#include <chrono>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "services/database.h"
#include "services/service.h"

namespace services {

struct Profile {
  std::string id;
  std::string displayName;
  std::string accountId;  // empty without a social account
  std::string name;       // the account's, or one made up for a guest
  int picture = 0;
};

// Who is who. An installation is one player, as a guest or logged in; its device identifier is the
// key to the player and to the player's social account, so knowing a name opens nothing.
class Players {
 public:
  enum class TokenKind { Backend, Social };

  Players(Sql& database, const Clock& clock, RandomBytes random, std::chrono::seconds tokenLifetime)
      : database_(database),
        clock_(clock),
        random_(std::move(random)),
        tokenLifetime_(tokenLifetime) {}

  std::optional<PlayerKey> OfDevice(const std::string& deviceId);
  // Throws a Refusal when the service is full.
  PlayerKey Create(const std::string& deviceId);
  // Refuses a token that is unknown, ended or older than its lifetime.
  PlayerKey OfToken(const std::string& token, TokenKind kind);
  PlayerKey OfAccount(const std::string& accountId);
  static constexpr std::size_t kLargestPage = 100;  // players whose profiles are asked at once

  Profile ProfileOf(PlayerKey player);
  // In the players' order; at most kLargestPage of them are read in one query.
  std::vector<Profile> ProfilesOf(std::span<const PlayerKey> players);

  std::string IssueToken(PlayerKey player, TokenKind kind);
  // Every token of the player, of both kinds.
  void EndTokens(PlayerKey player);
  // Refuses a name that the player may not take, before anything is written.
  void CheckNameFor(PlayerKey player, const std::string& name);
  // Opens the player's account, or renames it. The name must have passed CheckNameFor.
  void NameAccount(PlayerKey player, const std::string& name);
  void SetDisplayName(PlayerKey player, const std::string& displayName);

 private:
  std::int64_t Now() const;

  Sql& database_;
  const Clock& clock_;
  RandomBytes random_;
  std::chrono::seconds tokenLifetime_;
};

}  // namespace services
