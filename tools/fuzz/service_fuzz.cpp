// Throws mangled requests at a service of many players, as clients on the network could: straight
// to the service (any method, path, token and body), or as raw bytes through the HTTP layer, from
// one of several addresses and in pieces of any size. Every answer must be whole, with a status
// below 500; the HTTP layer must decide on a request within bounded bytes; a refused login creates
// no player; a logout ends the backend's token too; and a name's key is its own key. With
// ZEVOR_POSTGRES and ZEVOR_REDIS set, the service keeps its players and boards there, in a schema
// and under a prefix of its own.

#include <fmt/format.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "platform/clock.h"
#include "services/http_answers.h"
#include "services/names.h"
#include "services/request_frame.h"
#include "services/service.h"
#include "stores/postgres.h"
#include "stores/redis.h"
#include "stores/shared_stores.h"

namespace {

using Json = nlohmann::json;

class FixedClock : public Clock {
 public:
  UtcTime UtcNow() const override { return std::chrono::sys_days{std::chrono::year{2026} / 3 / 2}; }
  std::chrono::minutes UtcOffset() const override { return std::chrono::minutes{0}; }
};

constexpr std::string_view kPaths[] = {"/backend/login/device",
                                       "/backend/login/social",
                                       "/backend/display-name",
                                       "/backend/statistics/submit",
                                       "/backend/statistics",
                                       "/backend/board",
                                       "/backend/board/friends",
                                       "/backend/function",
                                       "/social/login",
                                       "/social/logout",
                                       "/social/graph",
                                       "/ping",
                                       "/CoupneGate.php",
                                       "/pictures/12",
                                       "/nowhere"};
constexpr std::string_view kPeers[] = {
    "", "127.0.0.1", "203.0.113.7", "203.0.113.8", "2001:db8::1", "2001:db8::2", "::ffff:1.2.3.4",
    "x"};
constexpr int kPlayers = 2000, kMembers = 200;
constexpr const char* kDevice = "0123456789abcdef0";

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "%s\n", what.c_str());
  std::abort();
}

// The shared stores' schema and keys of this run, dropped when it ends.
struct SharedStores {
  const char* postgres = std::getenv("ZEVOR_POSTGRES");
  const char* redis = std::getenv("ZEVOR_REDIS");
  const std::string prefix = fmt::format("fuzz_{}", getpid());

  bool wanted() const { return postgres != nullptr && redis != nullptr; }
  std::string DatabaseUrl() const {
    return fmt::format("{}?options=-csearch_path%3D{}", postgres, prefix);
  }
  SharedStores() {
    if (wanted()) {
      stores::Postgres{postgres}.RunScript(
          fmt::format("DROP SCHEMA IF EXISTS {0} CASCADE; CREATE SCHEMA {0}", prefix));
    }
  }
  ~SharedStores() {
    if (!wanted()) return;
    stores::Postgres{postgres}.RunScript(fmt::format("DROP SCHEMA {} CASCADE", prefix));
    stores::Redis keys{redis};
    for (const auto& key : keys.Command({"KEYS", prefix + ":*"}).list) {
      keys.Command({"DEL", key.text});
    }
  }
  services::ServiceOptions Options() const {
    services::ServiceOptions options{.randomBytes = services::SeededRandomBytes(1)};
    if (wanted()) {
      options.stores = std::make_shared<stores::SharedStores>(DatabaseUrl(), redis, 1, prefix);
    }
    return options;
  }
};

struct Field {
  explicit Field(const SharedStores& shared) : service(clock, shared.Options()) {
    Fill(shared.wanted() ? kPlayers / 10 : kPlayers);
  }

  FixedClock clock;
  services::Service service;
  services::HttpAnswers http{service, "127.0.0.1"};
  std::string backendToken, socialToken;

  // Fewer over the shared stores, whose every call is a round trip, so that the first input is
  // answered in time.
  void Fill(int players) {
    for (int player = 0; player < players; ++player) {
      const std::string device = "many-" + std::to_string(player) + "-0123456789";
      const std::string token =
          Token(Call("/backend/login/device",
                     {{"title", "orvik-zevor"}, {"device", device}, {"create", true}}));
      Call("/backend/statistics/submit", {{"statistic", "Score"}, {"value", player * 7 % 1000}},
           token);
      Call("/backend/statistics/submit", {{"statistic", "Coins"}, {"value", player}}, token);
      if (player < kMembers) {
        Call("/social/login", {{"device", device}, {"name", "Player " + std::to_string(player)}});
      }
    }
    LogIn();
  }

  std::string Call(std::string_view path, const Json& body, const std::string& token = "") {
    return service.Handle({"POST", std::string{path}, body.dump(), token}).body;
  }
  static std::string Token(const std::string& answer) {
    const Json parsed = Json::parse(answer, nullptr, false);
    return parsed.is_object() && parsed.contains("token") ? parsed["token"].get<std::string>() : "";
  }
  void LogIn() {
    socialToken = Token(Call("/social/login", {{"device", kDevice}, {"name", "Fuzzy"}}));
    backendToken = Token(Call("/backend/login/device",
                              {{"title", "orvik-zevor"}, {"device", kDevice}, {"create", true}}));
  }
  bool Exists(const std::string& device) {
    const Json probe{{"title", "orvik-zevor"}, {"device", device}, {"create", false}};
    return service.Handle({"POST", "/backend/login/device", probe.dump()}).status == 200;
  }
};

std::string WithTokens(std::string bytes, const Field& field) {
  for (const auto& [mark, token] :
       {std::pair{std::string_view{"$B"}, field.backendToken}, {"$S", field.socialToken}}) {
    for (std::size_t at = 0; (at = bytes.find(mark, at)) != bytes.npos; at += token.size()) {
      bytes.replace(at, mark.size(), token);
    }
  }
  return bytes;
}

// Feeds the bytes as a network would, `piece` at a time, and answers the request once it is whole.
int ThroughHttp(Field& field, const std::string& bytes, std::size_t piece, std::string_view peer) {
  constexpr std::size_t kMostHeld = services::kLargestHead + 4 + services::Service::kLargestBody;
  for (std::size_t held = std::min(piece, bytes.size());;
       held = std::min(held + piece, bytes.size())) {
    const services::RequestFrame frame =
        services::FrameOf(std::string_view{bytes}.substr(0, held), services::Service::kLargestBody);
    if (frame.state == services::RequestFrame::State::Partial && held > kMostHeld) {
      Fail("the HTTP layer holds " + std::to_string(held) + " bytes without deciding");
    }
    if (frame.state == services::RequestFrame::State::Refused) return frame.status;
    if (frame.state == services::RequestFrame::State::Whole) {
      const std::string answer = field.http.Answer(frame.request, std::string{peer});
      if (!answer.starts_with("HTTP/1.1 ") || answer.find("\r\n\r\n") == answer.npos) {
        Fail("an answer that is not whole: " + answer.substr(0, 80));
      }
      return std::atoi(answer.c_str() + 9);
    }
    if (held == bytes.size()) return 0;
  }
}

}  // namespace

// Straight: the first byte picks the path, the second the method and the token; the rest is the
// body. Through HTTP (the first byte's top bit set): its low three bits pick the address, the next
// four the size of the pieces; the rest is the bytes, where $B and $S stand for the two tokens.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const SharedStores shared;
  static Field field{shared};
  if (size < 2) return 0;
  const std::string rest(reinterpret_cast<const char*>(data + 2), size - 2);
  const Json body =
      Json::parse(rest.substr(rest.find('{') == rest.npos ? 0 : rest.find('{')), nullptr, false);
  const bool named = body.is_object() && body.contains("device") && body["device"].is_string();
  const std::string device = named ? body["device"].get<std::string>() : "";
  const bool existed = !device.empty() && field.Exists(device);
  if (body.is_object() && body.contains("name") && body["name"].is_string()) {
    if (const auto read = services::ReadNameOf(body["name"].get<std::string>())) {
      const auto again = services::ReadNameOf(read->key);
      if (!again || again->key != read->key) Fail("a name's key is not its own key");
    }
  }

  int status = 0;
  std::string_view path;
  if (data[0] & 0x80) {
    const std::string bytes =
        WithTokens(std::string(reinterpret_cast<const char*>(data + 1), size - 1), field);
    status = ThroughHttp(field, bytes, 1 + ((data[0] >> 3) & 0x0f) * 97, kPeers[data[0] & 0x07]);
    // The target of the request line, without its query, if it is one of the service's.
    const std::string_view line = std::string_view{bytes}.substr(0, bytes.find("\r\n"));
    const std::string_view target =
        line.find(' ') == line.npos ? "" : line.substr(line.find(' ') + 1);
    for (const std::string_view known : kPaths) {
      if (target.starts_with(known) && target.size() > known.size() &&
          (target[known.size()] == ' ' || target[known.size()] == '?')) {
        path = known;
      }
    }
  } else {
    path = kPaths[data[0] % std::size(kPaths)];
    const std::uint8_t how = data[1];
    const std::string token = how % 3 == 0   ? field.backendToken
                              : how % 3 == 1 ? field.socialToken
                                             : rest.substr(0, 64);
    const std::string method = how & 0x80 ? "GET" : how & 0x40 ? "PUT" : "POST";
    status =
        field.service.Handle({method, std::string{path}, rest, token, std::string{kPeers[how & 7]}})
            .status;
    if (status < 200) Fail("status " + std::to_string(status));
  }
  if (status >= 500) Fail("status " + std::to_string(status) + " for " + std::string{path});

  if (status != 200 && !device.empty() && !existed && field.Exists(device)) {
    Fail("a refused request created a player");
  }
  if (status == 200 && path == "/social/logout") {
    if (field.service.Handle({"POST", "/backend/statistics", "{}", field.backendToken}).status !=
        401) {
      Fail("a logout left the backend's token valid");
    }
  }
  if (field.service.Handle({"POST", "/backend/statistics", "{}", field.backendToken}).status !=
          200 ||
      field.service.Handle({"POST", "/social/graph", R"({"path":"/me"})", field.socialToken})
              .status != 200) {
    field.LogIn();
  }
  return 0;
}
