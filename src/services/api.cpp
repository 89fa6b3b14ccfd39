/*
 * Answers the JSON calls: Call finds the path in a route table, resolves the token to a player
 * when the route needs one, and runs the route's method. Writing routes run inside one database
 * transaction, after which every board is told whether it was committed, so that the rankings in
 * memory match the stored values. Players and both boards work on the single connection opened by
 * the constructor. The methods refuse a request by throwing a Refusal, which Call passes on after
 * the boards have dropped their pending changes.
 */
#include "services/api.h"

#include <fmt/format.h>

#include <limits>

#include "services/plain_pages.h"
#include "services/refusal.h"

namespace services {
namespace {

using TokenKind = Players::TokenKind;

constexpr std::string_view kTitle = "orvik-zevor";
constexpr int kLargestPage = Players::kLargestPage;  // rows
constexpr int kLargestInt = std::numeric_limits<int>::max();
constexpr std::size_t kLongestText = 200, kShortestDeviceId = 16;

// A missing field, a value that is not a string and a body that is not an object all end in the
// same refusal, because `text` is then null. Lengths count bytes, not characters, and with
// `shortest` at 0 an empty text passes.
std::string TextField(const Json& body, const char* field, std::size_t shortest = 0) {
  const auto found = body.find(field);
  const auto* text = found == body.end() ? nullptr : found->get_ptr<const std::string*>();
  if (!text || text->size() < shortest || text->size() > kLongestText) {
    throw Refusal(Status::Malformed, fmt::format("\"{}\" must be a text of {} to {} bytes.", field,
                                                 shortest, kLongestText));
  }
  return *text;
}

int IntField(const Json& body, const char* field, int lowest, int highest) {
  const auto found = body.find(field);
  // The range is compared as double, before any conversion to int, so a large number cannot wrap
  // into the range: 4294967296 is refused rather than read as 0. A number written as 1.0 is
  // refused too, since JSON parsing makes it a float.
  if (found == body.end() || !found->is_number_integer() || found->get<double>() < lowest ||
      found->get<double>() > highest) {
    throw Refusal(Status::Malformed, fmt::format("\"{}\" must be a whole number from {} to {}.",
                                                 field, lowest, highest));
  }
  return found->get<int>();
}

void CheckTitle(const Json& body) {
  if (TextField(body, "title") != kTitle)
    throw Refusal(Status::NotFound, "There is no such title.");
}

}  // namespace

// Members are initialized in the order the class declares them, so `database_` must stay declared
// before `players_` and `boards_`, which are built from it. The boards are listed by hand: another
// entry in kBoards also needs one here and a larger array.
Api::Api(const Clock& clock, const ServiceOptions& options, Stores& stores, Newcomers& newcomers)
    : database_(stores.Connect()),
      players_(*database_, clock, options.randomBytes, options.tokenLifetime),
      newcomers_(newcomers),
      boards_{stores.OpenBoard(*database_, kBoards[0].name, kBoards[0].keeps),
              stores.OpenBoard(*database_, kBoards[1].name, kBoards[1].keeps)} {}

Json Api::Call(std::string_view path, const Json& body, const std::string& token,
               std::string_view peer) {
  struct Route {
    std::string_view path;
    std::optional<TokenKind> needs;
    Json (Api::*answer)(const Caller&);
    bool writes = true;  // else it only reads, and needs no transaction
  };
  // A route marked false gets neither a transaction nor a Settle. A method that submits to a board
  // or admits a player must not be marked so, or its change would stay queued until the outcome of
  // a later writing call decided it.
  static constexpr Route kRoutes[] = {
      {"/backend/login/device", std::nullopt, &Api::LoginWithDevice},
      {"/backend/login/social", std::nullopt, &Api::LoginWithSocialToken},
      {"/backend/display-name", TokenKind::Backend, &Api::SetDisplayName},
      {"/backend/statistics/submit", TokenKind::Backend, &Api::SubmitStatistic},
      {"/backend/statistics", TokenKind::Backend, &Api::ListStatistics, false},
      {"/backend/board", TokenKind::Backend, &Api::BoardPage, false},
      {"/backend/board/friends", TokenKind::Backend, &Api::FriendsPage, false},
      {"/backend/function", TokenKind::Backend, &Api::RunFunction, false},
      {"/social/login", std::nullopt, &Api::SocialLogin},
      {"/social/logout", TokenKind::Social, &Api::SocialLogout},
      {"/social/graph", TokenKind::Social, &Api::Graph, false},
  };
  for (const Route& route : kRoutes) {
    if (route.path != path) continue;
    // The token is resolved inside the lambda, so on a writing route the lookup belongs to the
    // same transaction as the work that relies on it.
    const auto answer = [&] {
      const PlayerKey player = route.needs ? players_.OfToken(token, *route.needs) : 0;
      return (this->*route.answer)({player, body, token, peer});
    };
    if (!route.writes) return answer();
    try {
      Json answered = database_->Transaction(answer);
      // Only after Transaction has returned may the rankings change; settling inside it would
      // leave them ahead of the database if the commit failed.
      for (const auto& board : boards_) board->Settle(/*committed=*/true);
      return answered;
    } catch (...) {
      // Drops the queued ranking changes, which the next successful call would otherwise apply.
      for (const auto& board : boards_) board->Settle(/*committed=*/false);
      throw;
    }
  }
  throw Refusal(Status::NotFound, "There is no such call.");
}

Json Api::BackendLogin(PlayerKey player) {
  return {{"playerId", players_.ProfileOf(player).id},
          {"token", players_.IssueToken(player, TokenKind::Backend)}};
}

// The order of the checks matters: a known device never reaches the newcomers' limit, and Admit is
// asked only when a player is really about to be created.
PlayerKey Api::PlayerOf(const std::string& deviceId, bool create, std::string_view peer) {
  if (const auto known = players_.OfDevice(deviceId)) return *known;
  if (!create) throw Refusal(Status::NotFound, "There is no such player.");
  if (!newcomers_.Admit(peer)) {
    throw Refusal(Status::TooMany, "Too many new players came from your address. Try later.");
  }
  return players_.Create(deviceId);
}

Json Api::LoginWithDevice(const Caller& caller) {
  CheckTitle(caller.body);
  // Only a JSON true allows creation. A missing field, 1 or "true" leaves an unknown device
  // refused.
  const auto create = caller.body.find("create");
  return BackendLogin(PlayerOf(TextField(caller.body, "device", kShortestDeviceId),
                               create != caller.body.end() && *create == true, caller.peer));
}

Json Api::LoginWithSocialToken(const Caller& caller) {
  CheckTitle(caller.body);
  return BackendLogin(players_.OfToken(TextField(caller.body, "accessToken"), TokenKind::Social));
}

Json Api::SetDisplayName(const Caller& caller) {
  players_.SetDisplayName(caller.player, TextField(caller.body, "name"));
  return Json::object();
}

Board& Api::BoardNamed(std::string_view statistic) {
  for (const auto& board : boards_) {
    if (board->name() == statistic) return *board;
  }
  throw Refusal(Status::NotFound, "There is no such statistic.");
}

// Membership is looked up here because the board does not know accounts; it decides whether the
// members' ranking moves along with everyone's.
Json Api::SubmitStatistic(const Caller& caller) {
  const bool isMember = !players_.ProfileOf(caller.player).accountId.empty();
  Board& board = BoardNamed(TextField(caller.body, "statistic"));
  board.Submit(caller.player, IntField(caller.body, "value", 0, kLargestInt), isMember);
  return Json::object();
}

// A board on which the player has no standing is left out, not listed with a zero.
Json Api::ListStatistics(const Caller& caller) {
  Json list = Json::array();
  for (const auto& board : boards_) {
    if (const auto standing = board->StandingOf(caller.player)) {
      list.push_back({{"name", board->name()}, {"value", standing->value}});
    }
  }
  return {{"statistics", std::move(list)}};
}

Json Api::Page(const Caller& caller, Board& board, bool members) {
  const std::size_t start = IntField(caller.body, "start", 0, kLargestInt);
  const std::size_t count = IntField(caller.body, "count", 1, kLargestPage);
  return Rows(caller, board.Page(members, start, count), start);
}

// Profiles are fetched in one call and paired with standings by index, so ProfilesOf has to return
// one for each key, in the order given. Positions count from 0 over the whole ranking: with
// `start` 20 and three standings the rows carry 20, 21 and 22.
Json Api::Rows(const Caller& caller, const Board::Ranking& ranking, std::size_t start) {
  std::vector<PlayerKey> players;
  for (const Board::Standing& standing : ranking) players.push_back(standing.player);
  const std::vector<Profile> profiles = players_.ProfilesOf(players);
  Json rows = Json::array();
  for (std::size_t position = start; position < start + ranking.size(); ++position) {
    const Board::Standing& standing = ranking[position - start];
    const Profile& profile = profiles[position - start];
    rows.push_back({{"position", position},
                    {"value", standing.value},
                    {"displayName", profile.displayName},
                    {"name", profile.name},
                    {"picture", profile.picture},
                    {"mine", standing.player == caller.player}});
  }
  return {{"rows", std::move(rows)}};
}

Json Api::BoardPage(const Caller& caller) {
  return Page(caller, BoardNamed(TextField(caller.body, "statistic")), /*members=*/false);
}

// All accounts are each other's friends; a guest has none.
Json Api::FriendsPage(const Caller& caller) {
  Board& board = BoardNamed(TextField(caller.body, "statistic"));
  if (!players_.ProfileOf(caller.player).accountId.empty()) return Page(caller, board, true);
  // A guest's page holds at most the guest's own row, shown at position 0 whatever the place among
  // everyone. Any later start gives an empty page.
  const bool first = IntField(caller.body, "start", 0, kLargestInt) == 0;
  // Called for its check alone, so that a guest's bad count is refused just as a member's is.
  IntField(caller.body, "count", 1, kLargestPage);
  const auto own = board.StandingOf(caller.player);
  return Rows(caller, own && first ? Board::Ranking{*own} : Board::Ranking{}, 0);
}

Json Api::RunFunction(const Caller& caller) {
  const std::string function = TextField(caller.body, "function");
  // Without this check any unknown name would be answered from the "Coins" board by the choice
  // below.
  if (function != "helloWorld" && function != "helloWorldTwo") {
    throw Refusal(Status::NotFound, "There is no such function.");
  }
  const auto position =
      BoardNamed(function == "helloWorld" ? "Score" : "Coins").PositionOf(caller.player);
  // The best player gets 0, so a player without a standing gets an empty object instead of a
  // number.
  return position ? Json{{"messageValue", *position}} : Json::object();
}

Json Api::SocialLogin(const Caller& caller) {
  const std::string name = TextField(caller.body, "name");
  const std::string deviceId = TextField(caller.body, "device", kShortestDeviceId);
  // The name is checked before PlayerOf, so a refused name creates no player and does not reach
  // the newcomers' limit. A device not yet known is checked as player 0.
  players_.CheckNameFor(players_.OfDevice(deviceId).value_or(0), name);
  const PlayerKey player = PlayerOf(deviceId, /*create=*/true, caller.peer);
  players_.NameAccount(player, name);
  Json answer = {{"user_id", players_.ProfileOf(player).accountId},
                 {"token", players_.IssueToken(player, TokenKind::Social)}};
  // Runs on repeated logins too; the boards replace an existing member's entry, so nobody is
  // listed twice.
  for (const auto& board : boards_) board->Admit(player);
  return answer;
}

// Logging out ends the backend's tokens too: the device logs in again as a guest.
Json Api::SocialLogout(const Caller& caller) {
  players_.EndTokens(caller.player);
  return Json::object();
}

// "/ID" or "/ID/picture?...", where "me" stands for the caller's own.
Json Api::Graph(const Caller& caller) {
  const std::string path = TextField(caller.body, "path", 2);
  // The search starts past the leading slash, and min turns "not found" into the path's length,
  // which keeps the second substr in range. "/me" gives the id "me" and an empty rest;
  // "/me/picture?a=1&redirect=false" gives "me" and "/picture?a=1&redirect=false".
  const std::size_t idEnd = std::min(path.find('/', 1), path.size());
  const std::string id = path.substr(1, idEnd - 1), rest = path.substr(idEnd);
  const Profile profile = players_.ProfileOf(id == "me" ? caller.player : players_.OfAccount(id));
  if (rest.empty()) return {{"id", profile.accountId}, {"name", profile.name}};
  if (!rest.starts_with("/picture")) throw Refusal(Status::NotFound, "There is no such path.");
  // The parameter counts only as the very end of the path; anywhere else the picture's bare value
  // is returned.
  if (!rest.ends_with("&redirect=false")) return {{"picture", profile.picture}};
  return {{"data", {{"url", fmt::format("{}{}", kPicturesPath, profile.picture)}}}};
}

}  // namespace services
