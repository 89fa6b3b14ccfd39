#include "stores/shared_stores.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "host/system/curl_http.h"
#include "lab/headless.h"
#include "platform/random_source.h"
#include "services/server.h"
#include "services/service.h"
#include "stores/postgres.h"
#include "stores/redis.h"

namespace {

using Json = nlohmann::json;
using namespace std::chrono_literals;

// Each test has a schema of PostgreSQL and a prefix of Redis keys of its own, so that tests may
// run side by side. `./test` starts both servers and names them in ZEVOR_POSTGRES and ZEVOR_REDIS.
class SharedStoresTest : public testing::Test {
 protected:
  void SetUp() override {
    const char* postgres = std::getenv("ZEVOR_POSTGRES");
    const char* redis = std::getenv("ZEVOR_REDIS");
    if (postgres == nullptr || redis == nullptr) {
      GTEST_SKIP() << "needs ZEVOR_POSTGRES and ZEVOR_REDIS, which ./test sets";
    }
    redisUrl = redis;
    stores::Postgres{postgres}.RunScript(
        fmt::format("DROP SCHEMA IF EXISTS {0} CASCADE; CREATE SCHEMA {0}", prefix));
    databaseUrl =
        fmt::format("{}?options=-csearch_path%3D{}&application_name={}", postgres, prefix, prefix);
    Start();
  }
  void TearDown() override {
    if (databaseUrl.empty()) return;
    shared.reset();
    stores::Postgres{databaseUrl}.RunScript(fmt::format("DROP SCHEMA {} CASCADE", prefix));
    stores::Redis redis{redisUrl};
    for (const auto& key : redis.Command({"KEYS", prefix + ":*"}).list) {
      redis.Command({"DEL", key.text});
    }
  }

  void Start() {
    shared.reset();
    shared.emplace(clock, services::ServiceOptions{.stores = std::make_shared<stores::SharedStores>(
                                                       databaseUrl, redisUrl, 4, prefix),
                                                   .randomBytes = services::SeededRandomBytes(7)});
  }
  static services::Response Post(services::Service& service, const std::string& path,
                                 const std::string& body, const std::string& token = "") {
    return service.Handle({"POST", path, body, token});
  }
  std::string LogIn(int device) {
    const Json login{
        {"title", "orvik-zevor"}, {"device", fmt::format("{:016}", device)}, {"create", true}};
    return Json::parse(Post(*shared, "/backend/login/device", login.dump()).body)["token"];
  }
  void Submit(const std::string& token, int value) {
    const Json score{{"statistic", "Score"}, {"value", value}};
    ASSERT_EQ(Post(*shared, "/backend/statistics/submit", score.dump(), token).status, 200);
  }
  // The answer once it is no longer "try again", for at most a few seconds of the keeper's work.
  services::Response Settled(const std::string& path, const std::string& body,
                             const std::string& token) {
    services::Response response;
    for (int attempt = 0; attempt < 100; ++attempt) {
      response = Post(*shared, path, body, token);
      if (response.status != 503) break;
      std::this_thread::sleep_for(50ms);
    }
    return response;
  }
  std::string Page(const std::string& token) {
    return Settled("/backend/board", R"({"statistic":"Score","start":0,"count":100})", token).body;
  }
  // Whether the page comes to hold `text` within a few of the keeper's rounds.
  bool PageComesToHold(const std::string& token, const std::string& text) {
    for (int wait = 0; wait < 100; ++wait) {
      if (Page(token).find(text) != std::string::npos) return true;
      std::this_thread::sleep_for(50ms);
    }
    return false;
  }

  const std::string prefix = fmt::format("test_{}", getpid());
  std::string databaseUrl, redisUrl;
  SteppedClock clock;
  std::optional<services::Service> shared;
};

// A seeded mix of sound and mangled calls from many players, each sent to both services, which
// draw the same tokens from the same seed: every answer must be the same, refusals included.
TEST_F(SharedStoresTest, AnswersAsTheEmbeddedServiceDoes) {
  services::Service embedded{clock, {.randomBytes = services::SeededRandomBytes(7)}};
  const char* names[] = {"Ada", "aDA", "Bo", "<b>", "Zoë", "zoë", "guest 1", "x", "Émile"};
  const char* paths[] = {"/backend/display-name",  "/backend/statistics/submit",
                         "/backend/statistics",    "/backend/board",
                         "/backend/board/friends", "/backend/function",
                         "/social/graph",          "/social/logout",
                         "/backend/login/social"};
  const Json odd = Json::parse(R"([null,-1,0,1e300,2147483647,"","/me","/me/picture?x",
      "/me/picture?type=square&redirect=false","Score","Coins","';--",[],{},true,5,100,101])");
  SeededRandom random{3};
  std::vector<std::string> tokens{"", "garbage"};
  const auto send = [&](const std::string& path, const Json& body, const std::string& token) {
    const services::Response expected = Post(embedded, path, body.dump(), token);
    const services::Response answered = Post(*shared, path, body.dump(), token);
    EXPECT_EQ(answered.status, expected.status) << path << " " << body.dump();
    EXPECT_EQ(answered.body, expected.body) << path << " " << body.dump();
    return Json::parse(expected.body, nullptr, false);
  };
  for (int call = 0; call < 1500; ++call) {
    const int device = random.Range(0, 25);
    const std::string id = fmt::format("{:016}", device);
    switch (random.Range(0, 4)) {
      case 0: {
        const Json answer = send("/backend/login/device",
                                 {{"title", "orvik-zevor"}, {"device", id}, {"create", true}}, "");
        if (answer.contains("token")) tokens.push_back(answer["token"]);
        break;
      }
      case 1: {
        const Json answer =
            send("/social/login",
                 {{"device", id}, {"name", names[random.Range(0, std::ssize(names))]}}, "");
        if (answer.contains("token")) tokens.push_back(answer["token"]);
        break;
      }
      default: {
        Json body{{"statistic", random.Range(0, 2) == 0 ? "Score" : "Coins"},
                  {"value", random.Range(0, 1000)},
                  {"start", random.Range(0, 3)},
                  {"count", random.Range(1, 30)},
                  {"function", random.Range(0, 2) == 0 ? "helloWorld" : "helloWorldTwo"},
                  {"path", "/me"},
                  {"accessToken", tokens[random.Range(0, std::ssize(tokens))]},
                  {"title", "orvik-zevor"}};
        for (auto& field : body) {
          if (random.Range(0, 8) == 0) field = odd[random.Range(0, std::ssize(odd))];
        }
        send(paths[random.Range(0, std::ssize(paths))], body,
             tokens[random.Range(0, std::ssize(tokens))]);
      }
    }
    if (call % 100 == 99) clock.Advance(3 * 3600);  // so that some tokens expire
  }
}

// Redis keeps nothing on disk: once restarted, its boards are rebuilt from the database, and asks
// meanwhile get a refusal that says to try again.
TEST_F(SharedStoresTest, ABoardThatRedisLostIsRebuilt) {
  std::vector<std::string> tokens;
  for (int player = 0; player < 30; ++player) {
    tokens.push_back(LogIn(player));
    Submit(tokens.back(), (player * 37) % 11);
  }
  const std::string before = Page(tokens[0]);
  stores::Redis redis{redisUrl};
  for (const auto& key : redis.Command({"KEYS", prefix + ":*"}).list) {
    redis.Command({"DEL", key.text});
  }
  const services::Response meanwhile =
      Post(*shared, "/backend/function", R"({"function":"helloWorld"})", tokens[3]);
  EXPECT_EQ(meanwhile.status, 503) << meanwhile.body;
  EXPECT_EQ(Page(tokens[0]), before);
  Submit(tokens[5], 1000);
  EXPECT_EQ(Settled("/backend/function", R"({"function":"helloWorld"})", tokens[5]).body,
            R"({"messageValue":0})");
}

// A process that stopped after its commit and before Redis heard of it, and a Redis that is behind
// the database: the keeper places what Redis lacks.
TEST_F(SharedStoresTest, WhatRedisMissedIsPlaced) {
  const std::string first = LogIn(1), second = LogIn(2);
  Submit(first, 10);
  Submit(second, 5);
  stores::Postgres database{databaseUrl};
  database.RunScript(
      "UPDATE statistics SET value = 99, reached = nextval('reached'), published = false"
      " WHERE player = (SELECT max(player) FROM statistics)");
  EXPECT_TRUE(PageComesToHold(first, R"("value":99)")) << Page(first);
  // The same player's row again, now as if Redis were restored from an old copy.
  stores::Redis redis{redisUrl};
  redis.Command({"SET", prefix + ":board:Score:reached", "0"});
  database.RunScript(
      "UPDATE statistics SET value = 3, reached = nextval('reached'), published = true"
      " WHERE player = (SELECT max(player) FROM statistics)");
  EXPECT_TRUE(PageComesToHold(first, R"("value":3)")) << Page(first);
}

// Both stores drop every connection, as when they restart: the next calls are refused or answered,
// and then all are answered again, with nothing lost.
TEST_F(SharedStoresTest, ConnectionsThatBreakAreMadeAgain) {
  const std::string token = LogIn(1);
  Submit(token, 41);
  // Only this test's connections: others run beside it.
  stores::Postgres{databaseUrl}.Execute(
      "SELECT pg_terminate_backend(pid) FROM pg_stat_activity"
      " WHERE application_name = ? AND pid <> pg_backend_pid()",
      prefix);
  stores::Redis redis{redisUrl};
  std::istringstream clients{redis.Command({"CLIENT", "LIST"}).text};
  for (std::string client; std::getline(clients, client);) {
    if (client.find(" name=" + prefix + " ") == std::string::npos) continue;
    const std::size_t id = client.find("id=") + 3;
    redis.Command({"CLIENT", "KILL", "ID", client.substr(id, client.find(' ', id) - id)});
  }
  for (int call = 0; call < 3; ++call) {
    const int status = Post(*shared, "/backend/statistics", "{}", token).status;
    EXPECT_TRUE(status == 200 || status == 503) << status;
  }
  EXPECT_EQ(Settled("/backend/statistics", "{}", token).body,
            R"({"statistics":[{"name":"Score","value":41}]})");
  EXPECT_EQ(Settled("/backend/function", R"({"function":"helloWorld"})", token).body,
            R"({"messageValue":0})");
}

// Two services over the same stores, as two processes behind one proxy, take turns with fifty
// clients' wins: every sum is whole, and both see the same board.
TEST_F(SharedStoresTest, TwoServicesOverTheSameStoresLoseNoUpdate) {
  constexpr int kClients = 50, kRounds = 4;
  services::Service second{
      clock, {.stores = std::make_shared<stores::SharedStores>(databaseUrl, redisUrl, 4, prefix)}};
  const services::ServerOptions roomy{.connectionsPerAddress = kClients * kRounds,
                                      .mostWaiting = kClients * kRounds};
  const services::Server one{*shared, roomy}, other{second, roomy};
  std::vector<std::string> tokens;
  for (int client = 0; client < kClients; ++client) tokens.push_back(LogIn(client));
  CurlHttp http{std::chrono::seconds{60}};
  std::vector<std::shared_ptr<const HttpReply>> replies;
  for (int i = 0; i < kClients * kRounds; ++i) {
    replies.push_back(http.PostJson((i % 2 == 0 ? one : other).url() + "/backend/statistics/submit",
                                    R"({"statistic":"Coins","value":3})", tokens[i % kClients]));
  }
  http.Finish();
  for (const auto& reply : replies) EXPECT_EQ(reply->error, "");
  const std::string board = R"({"statistic":"Coins","start":0,"count":100})";
  const Json page = Json::parse(Post(second, "/backend/board", board, tokens[0]).body);
  EXPECT_EQ(page["rows"].size(), kClients);
  for (const Json& row : page["rows"]) EXPECT_EQ(row["value"], 3 * kRounds);
  EXPECT_EQ(Post(*shared, "/backend/board", board, tokens[0]).body, page.dump());
}

// Migrations are applied once; a schema newer than the service is refused with a reason.
TEST_F(SharedStoresTest, MigrationsAreAppliedOnceAndANewerSchemaIsRefused) {
  stores::Postgres database{databaseUrl};
  const auto applied = [&] {
    const auto versions = database.Query("SELECT count(*), max(version) FROM migrations");
    versions->executeStep();
    return std::pair{versions->getColumn(0).getInt64(), versions->getColumn(1).getInt64()};
  };
  const auto first = applied();
  Start();
  EXPECT_EQ(applied(), first);
  EXPECT_EQ(first.first, first.second);
  database.Execute("INSERT INTO migrations(version) VALUES(?)", 99);
  shared.reset();
  try {
    stores::SharedStores newer{databaseUrl, redisUrl, 1, prefix};
    FAIL() << "a schema of version 99 was taken";
  } catch (const services::ServiceError& error) {
    EXPECT_NE(std::string_view{error.what()}.find("version 99"), std::string_view::npos);
  }
}

}  // namespace
