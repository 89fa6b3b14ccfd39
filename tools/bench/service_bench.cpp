#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <thread>

#include "host/system/curl_http.h"
#include "host/system/system_clock.h"
#include "platform/random_source.h"
#include "services/server.h"

namespace {

using Json = nlohmann::json;

// A service on loopback whose players have random scores, seen by one in the middle of the field.
class Field {
 public:
  explicit Field(int players) : players_(players) {
    constexpr int kHighestScore = 1'000'000;
    SeededRandom random{1};
    for (int i = 1; i <= players; ++i) {
      const Json login{
          {"title", "orvik-zevor"}, {"device", fmt::format("{:016}", i)}, {"create", true}};
      token_ = Json::parse(
          service_.Handle({"POST", "/backend/login/device", login.dump()}).body)["token"];
      const int score = i == players ? kHighestScore / 2 : random.Range(0, kHighestScore);
      const Json statistic{{"statistic", "Score"}, {"value", score}};
      service_.Handle({"POST", "/backend/statistics/submit", statistic.dump(), token_});
    }
  }

  double SecondsForPage() {
    return SecondsFor("/backend/board",
                      {{"statistic", "Score"}, {"start", players_ / 2}, {"count", 25}});
  }
  double SecondsForRank() { return SecondsFor("/backend/function", {{"function", "helloWorld"}}); }

 private:
  double SecondsFor(const char* path, const Json& body) {
    const auto start = std::chrono::steady_clock::now();
    const auto reply = http_.PostJson(server_.url() + path, body.dump(), token_);
    http_.Finish();
    if (!reply->error.empty()) throw std::runtime_error(reply->error);
    return std::chrono::duration<double>{std::chrono::steady_clock::now() - start}.count();
  }

  int players_;
  SystemClock clock_;
  services::Service service_{clock_, {}};
  services::Server server_{service_};
  CurlHttp http_;
  std::string token_;
};

// What 100,000 players cost over 100. The aim is at most 3 for a page and 20 for a rank.
void ManyPlayersAgainstFew(benchmark::State& state) {
  Field few{100}, many{100'000};
  double fewPage = 0, manyPage = 0, fewRank = 0, manyRank = 0;
  while (state.KeepRunning()) {
    fewPage += few.SecondsForPage();
    manyPage += many.SecondsForPage();
    fewRank += few.SecondsForRank();
    manyRank += many.SecondsForRank();
  }
  state.counters["page_ratio"] = manyPage / fewPage;
  state.counters["rank_ratio"] = manyRank / fewRank;
}
BENCHMARK(ManyPlayersAgainstFew)->Iterations(500);

}  // namespace

namespace {

// Fifty clients of their own post wins at once; the service keeps the sum of each.
void FiftyClientsAtOnce(benchmark::State& state) {
  constexpr int kClients = 50, kPosts = 20, kWin = 7;
  SystemClock clock;
  services::Service service{clock, {}};
  // Every client is on this computer: the limits for one address would refuse most of them.
  services::Server server{
      service, {.connectionsPerAddress = 1000, .mostConnections = 1000, .mostWaiting = 1000}};
  int lost = 0, failed = 0;
  while (state.KeepRunning()) {
    std::vector<std::string> tokens;
    for (int i = 0; i < kClients; ++i) {
      const Json login{{"title", "orvik-zevor"},
                       {"device", fmt::format("client-{:010}-{}", i, state.iterations())},
                       {"create", true}};
      tokens.push_back(Json::parse(
          service.Handle({"POST", "/backend/login/device", login.dump()}).body)["token"]);
    }
    std::vector<int> accepted(kClients);
    std::vector<std::thread> clients;
    for (int i = 0; i < kClients; ++i) {
      clients.emplace_back([&, i] {
        CurlHttp http;
        const Json win{{"statistic", "Coins"}, {"value", kWin}};
        std::vector<std::shared_ptr<const HttpReply>> replies;
        for (int post = 0; post < kPosts; ++post) {
          replies.push_back(
              http.PostJson(server.url() + "/backend/statistics/submit", win.dump(), tokens[i]));
        }
        http.Finish();
        for (const auto& reply : replies) accepted[i] += reply->error.empty() ? 1 : 0;
      });
    }
    for (std::thread& client : clients) client.join();
    // A post that the client saw fail may be missing; one that it saw succeed may not.
    for (int i = 0; i < kClients; ++i) {
      const Json answer =
          Json::parse(service.Handle({"POST", "/backend/statistics", "{}", tokens[i]}).body);
      const int kept =
          answer["statistics"].empty() ? 0 : answer["statistics"][0]["value"].get<int>();
      lost += accepted[i] * kWin - kept;
      failed += kPosts - accepted[i];
    }
  }
  state.counters["lost_updates"] = lost;
  state.counters["failed_posts"] = failed;
}
BENCHMARK(FiftyClientsAtOnce)->Iterations(3)->UseRealTime();

}  // namespace
