#pragma once

#include <optional>
#include <string>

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

  Players(Database& database, RandomBytes random)
      : database_(database), random_(std::move(random)) {}

  PlayerKey OfDevice(const std::string& deviceId, bool create);
  PlayerKey OfToken(const std::string& token, TokenKind kind);
  PlayerKey OfAccount(const std::string& accountId);
  Profile ProfileOf(PlayerKey player);

  std::string IssueToken(PlayerKey player, TokenKind kind);
  void RevokeToken(const std::string& token);
  // Opens the player's account, or renames it.
  void NameAccount(PlayerKey player, const std::string& name);
  void SetDisplayName(PlayerKey player, const std::string& displayName);

 private:
  Database& database_;
  RandomBytes random_;
};

}  // namespace services
