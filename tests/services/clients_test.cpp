/*
 * Runs the online clients against a service in the same process, and against answers written by
 * hand. The fixture's own clients work through `outside`, whose wire leads to that service; other
 * tests build a second set over `platform` and feed it replies by path through `http`. Calls are
 * asynchronous in both cases: a test asks, lets Update run, and then reads what the callbacks left
 * in `answer` and `failures`.
 */
#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "host/online/online_clients.h"
#include "platform/backend_client.h"
#include "platform/social_client.h"
#include "services/local_http.h"
#include "support/test_game.h"

namespace {

class ClientsTest : public TestGame {
 protected:
  // Twenty rounds leave room for a chain of exchanges, such as a refused call, a new login and the
  // call once more.
  void Settle() {
    for (int frame = 0; frame < 20; ++frame) {
      wire.Update();
      clients->Update();
    }
  }
  void AskToLogIn() {
    outside.social->LoginWithReadPermissions({}, [this](auto& result) { answer = result; });
    Settle();
  }
  void Name(const std::string& name) {
    outside.social->SubmitName(name);
    Settle();
  }
  BackendClient::Failure NoteFailure() {
    return [this](const BackendError& error) { failures.push_back(error.Report()); };
  }
  // The social login has to come first, because the backend login is made with its access token.
  BackendClient& LogInAsAda() {
    AskToLogIn();
    Name("Ada");
    BackendClient& backend = *outside.backend;
    backend.SetTitleId("orvik-zevor");
    backend.LoginWithSocialToken(
        outside.social->CurrentAccessToken(), true, [](auto&) {}, NoteFailure());
    Settle();
    return backend;
  }
  // A score is taken, the board shows it and the name is found, with no new failure.
  void ExpectServed() {
    // Counted from here, since a test may arrive with failures that it expected, as the one with
    // the absent service does with two.
    const std::size_t failed = failures.size();
    BoardRows rows;
    outside.backend->SubmitStatistics(
        {"Score", 70}, [] {}, NoteFailure());
    outside.backend->FetchLeaderboard(
        {"Score", 5}, [&](const BoardRows& got) { rows = got; }, NoteFailure());
    outside.social->GraphGet("/me", [this](auto& result) { answer = result; });
    Settle();
    EXPECT_EQ(failures.size(), failed);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].value, 70);
    EXPECT_EQ(answer.Value("name"), "Ada");
  }

  // Each of these is built from the ones above it, so their order matters. The clients are
  // optional so that a test can build them anew over the same store.
  services::Service service{clock, {}};
  services::LocalHttp wire{service};
  Platform outside{settings, store, audio, clock, random, log, wire, device, pictures, fonts};
  std::optional<OnlineClients> clients{outside};
  SocialResult answer;
  std::vector<std::string> failures;
};

TEST_F(ClientsTest, ANameIsAskedForOnceAndCanBeRefusedOrCancelled) {
  AskToLogIn();
  Name("x");
  EXPECT_EQ(outside.social->Prompt()->refusal, "Use 2 to 16 characters.");
  outside.social->CancelLogin();
  Settle();
  EXPECT_TRUE(answer.cancelled);

  AskToLogIn();
  Name("Ada");
  const std::string userId = answer.Value("user_id");
  EXPECT_FALSE(userId.empty());
  EXPECT_EQ(answer.rawText.find(outside.social->CurrentAccessToken()), std::string::npos);

  // New clients over the old store act as a restart: the name is not asked for again and the user
  // id stays the same.
  clients.emplace(outside);
  AskToLogIn();
  EXPECT_FALSE(outside.social->Prompt());
  EXPECT_EQ(outside.social->CurrentUserId(), userId);
}

TEST_F(ClientsTest, AnAbsentServiceFailsCallsAndAResetOneIsLoggedIntoAgain) {
  BackendClient& backend = LogInAsAda();
  wire.service = nullptr;
  for (const int score : {1, 2})
    backend.SubmitStatistics(
        {"Score", score}, [] {}, NoteFailure());
  Settle();
  EXPECT_EQ(failures.size(), 2u);

  // This service has no record of Ada or her tokens, so the calls succeed only if the clients log
  // in again by themselves.
  services::Service reset{clock, {}};
  wire.service = &reset;
  ExpectServed();
}

// A token lasts a day; the clients' login again on a refusal carries the game past its end.
TEST_F(ClientsTest, ATokenThatRanOutIsRenewed) {
  LogInAsAda();
  clock.Advance(25 * 3600);
  ExpectServed();
}

TEST_F(ClientsTest, AGarbledAnswerFailsTheCallWithoutQuotingIt) {
  OnlineClients garbled{platform};
  // Nothing at all, a list in place of an object, an id of the wrong type, and text that breaks
  // off inside a string.
  for (const char* text : {"", "[]", R"({"playerId":3,"token":"secret"})", R"({"token":"secret)"}) {
    platform.backend->LoginWithDeviceId(
        {}, [](auto&) { ADD_FAILURE(); }, NoteFailure());
    http.Answer("/login", text);
    garbled.Update();
    ASSERT_EQ(failures.size(), 1u) << text;
    EXPECT_EQ(failures[0].find("secret"), std::string::npos);
    failures.clear();
  }
}

// The game fetches a picture from the service's address followed by the answer's path: anything
// but a path of the service's own would send it elsewhere.
TEST_F(ClientsTest, APictureAddressMustBeAPathOfTheService) {
  settings.serviceUrl = "http://service.example:8470";
  store.Set(Key<std::string>{"SocialName"}, "Ada");
  OnlineClients answering{platform};
  platform.social->LoginWithReadPermissions({}, [](auto&) {});
  http.Answer("/social/login", R"({"user_id":"u1","token":"t"})");
  answering.Update();
  // Put straight after the service's address, a path that starts with @ would turn that address
  // into user info and make the text behind the @ the host. An empty second value means that the
  // path must be refused.
  const std::pair<const char*, const char*> cases[] = {
      {"/pictures/5", "http://service.example:8470/pictures/5"},
      {"@127.0.0.1:18499/probe", ""},
      {"//127.0.0.1:18499/probe", ""},
      {"/pictures/5@x", ""},
      {"/a\\b", ""},
      {"", ""},
  };
  for (const auto& [path, fetched] : cases) {
    platform.social->GraphGet("/me/picture?type=square&redirect=false",
                              [this](auto& result) { answer = result; });
    http.Answer("/social/graph", nlohmann::json{{"data", {{"url", path}}}}.dump());
    for (int frame = 0; frame < 3; ++frame) answering.Update();
    EXPECT_EQ(answer.Value("data/url"), fetched) << path;
    // A refused path has to come back as an error, not as a success with an empty address.
    EXPECT_EQ(answer.error.empty(), *fetched != 0) << path;
  }
}

// Numbers that are not whole or do not fit would be converted with undefined results.
TEST_F(ClientsTest, NumbersOutOfRangeFailTheCall) {
  OnlineClients reading{platform};
  const std::string rest = R"("displayName":"","name":"Ada","mine":true)";
  for (const char* numbers :
       {R"("position":18888888888888888888888888888888,"value":5,"picture":1)",
        R"("position":2.5,"value":5,"picture":1)", R"("position":0,"value":1e300,"picture":1)",
        R"("position":0,"value":5,"picture":4294967296)"}) {
    platform.backend->FetchLeaderboard(
        {.statistic = "Coins", .count = 1}, [](auto&) { ADD_FAILURE(); }, NoteFailure());
    http.Answer("/board", fmt::format(R"({{"rows":[{{{},{}}}]}})", numbers, rest));
    reading.Update();
    ASSERT_EQ(failures.size(), 1u) << numbers;
    failures.clear();
  }
  platform.backend->FetchPlayerStatistics([](auto&) { ADD_FAILURE(); }, NoteFailure());
  // This is 2^64 - 1, which fits an unsigned 64-bit integer but not a signed one.
  http.Answer("/statistics", R"({"statistics":[{"name":"Coins","value":18446744073709551615}]})");
  reading.Update();
  EXPECT_EQ(failures.size(), 1u);
}

}  // namespace
