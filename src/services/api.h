#pragma once

#include <array>
#include <nlohmann/json.hpp>

#include "services/board.h"
#include "services/newcomers.h"
#include "services/players.h"

namespace services {

using Json = nlohmann::json;

// The JSON calls. Not for two threads at once.
class Api {
 public:
  Api(const Clock& clock, ServiceOptions options);

  // Throws a Refusal for whatever it will not do, and then changes nothing. `peer` is the
  // caller's address, empty for the game in the same process.
  Json Call(std::string_view path, const Json& body, const std::string& token,
            std::string_view peer);

 private:
  struct Caller {
    PlayerKey player;  // whose token it is; 0 in a login
    const Json& body;
    const std::string& token;
    std::string_view peer;
  };

  Json LoginWithDevice(const Caller& caller);
  Json LoginWithSocialToken(const Caller& caller);
  Json SetDisplayName(const Caller& caller);
  Json SubmitStatistic(const Caller& caller);
  Json ListStatistics(const Caller& caller);
  Json BoardPage(const Caller& caller);
  Json FriendsPage(const Caller& caller);
  Json RunFunction(const Caller& caller);
  Json SocialLogin(const Caller& caller);
  Json SocialLogout(const Caller& caller);
  Json Graph(const Caller& caller);

  Json BackendLogin(PlayerKey player);
  // The device's player; a new one only when `create` and the caller's address may.
  PlayerKey PlayerOf(const std::string& deviceId, bool create, std::string_view peer);
  Json Page(const Caller& caller, const Board::Ranking& ranking);
  Board& BoardNamed(std::string_view statistic);

  Database database_;
  Players players_;
  Newcomers newcomers_;
  std::array<Board, 2> boards_;
};

}  // namespace services
