#pragma once

#include <array>
#include <nlohmann/json.hpp>

#include "services/board.h"
#include "services/newcomers.h"
#include "services/players.h"
#include "services/stores.h"

namespace services {

using Json = nlohmann::json;

// The JSON calls. Not for two threads at once.
class Api {
 public:
  Api(const Clock& clock, const ServiceOptions& options, Stores& stores, Newcomers& newcomers);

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
  Json Page(const Caller& caller, Board& board, bool members);
  Json Rows(const Caller& caller, const Board::Ranking& ranking, std::size_t start);
  Board& BoardNamed(std::string_view statistic);

  std::unique_ptr<Sql> database_;
  Players players_;
  Newcomers& newcomers_;
  std::array<std::unique_ptr<Board>, 2> boards_;
};

}  // namespace services
