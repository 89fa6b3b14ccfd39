/*
 * Drives a game's backend service by handing requests straight to Handle, with no network, and
 * checks the status and JSON that come back. A fixture owns a clock that moves only when told to
 * and a service that can be closed and opened again over the same folder, so a test can play out
 * hours and restarts at once. Small helpers turn a request into a token, a list of scores or a
 * rank, and a test chains them: log in, submit, then read the board. One test puts a real HTTP
 * server in front of the service, and the last one works on the in-memory board and its database
 * directly.
 */
#include "services/service.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "host/system/curl_http.h"
#include "lab/headless.h"
#include "platform/random_source.h"
#include "services/board.h"
#include "services/server.h"

namespace {

using Json = nlohmann::json;

// The number is padded to sixteen digits, so ids have one length and differ only in their digits:
// Device(1) gives "device-0000000000000001".
std::string Device(int number) { return fmt::format("device-{:016}", number); }

class ServiceTest : public testing::Test {
 protected:
  ~ServiceTest() override { std::filesystem::remove_all(folder); }

  // The old service is destroyed before the new one is made, so two never hold the same file. The
  // first call also moves the test from the default options to a service that stores its data in
  // the folder.
  void Restart() {
    service.reset();
    service.emplace(clock, services::ServiceOptions{.folder = folder});
  }
  // Returns the answer as it is, whatever its status, so this is the helper for calls that should
  // be refused. The peer stands for the caller's address and is empty unless a test gives one.
  services::Response Post(const char* path, const std::string& body, const std::string& token,
                          const std::string& peer = "") {
    return service->Handle({"POST", path, body, token, peer});
  }
  // For calls that must succeed. A status other than 200 marks the test as failed but does not
  // stop it, so the body is still parsed and returned.
  Json Call(const char* path, const Json& body, const std::string& token = "") {
    const services::Response response = Post(path, body.dump(), token);
    EXPECT_EQ(response.status, 200) << response.body;
    return Json::parse(response.body);
  }
  // Makes the player on a device's first login and finds the same player on later ones. Each call
  // asks for a token anew, which the expiry test relies on.
  std::string LogIn(int device) {
    return Call("/backend/login/device",
                {{"title", "orvik-zevor"}, {"device", Device(device)}, {"create", true}})["token"];
  }
  void Submit(const std::string& token, const char* statistic, int value) {
    Call("/backend/statistics/submit", {{"statistic", statistic}, {"value", value}}, token);
  }
  // Returns the scores in the order of the board, best first, without saying whose they are. The
  // count of 100 is the largest page the service grants, since 101 is refused with 400.
  std::vector<int> Values(const std::string& token, const char* statistic,
                          const char* path = "/backend/board") {
    const Json page = Call(path, {{"statistic", statistic}, {"start", 0}, {"count", 100}}, token);
    std::vector<int> values;
    for (const Json& row : page["rows"]) values.push_back(row["value"]);
    return values;
  }
  // The rank counts from 0, and -1 means that the answer held no rank because the player has no
  // score yet.
  int Position(const std::string& token) {
    return Call("/backend/function", {{"function", "helloWorld"}}, token).value("messageValue", -1);
  }

  // The process id keeps test processes that run side by side apart. Tests within one process
  // share the name, so the destructor has to empty the folder for the next one.
  const std::filesystem::path folder = fmt::format("{}service-{}", testing::TempDir(), getpid());
  // Declared before the service, which is built with it: members are made in this order and
  // destroyed in reverse, so the clock outlives its user.
  SteppedClock clock;
  std::optional<services::Service> service{std::in_place, clock, services::ServiceOptions{}};
};

TEST_F(ServiceTest, TheRewardHourIsNeverZero) {
  EXPECT_EQ(service->Handle({"GET", "/testtest.php"}).body, "9");
  // The clock starts in hour 9, so fifteen hours later it is midnight, which must read as 24 and
  // not as 0.
  clock.Advance(15 * 3600);
  EXPECT_EQ(service->Handle({"GET", "/testtest.php"}).body, "24");
}

TEST_F(ServiceTest, BoardsRankAndSurviveARestartWithNoSecretOnDisk) {
  // The service that the fixture starts with was given no folder, so it is replaced before
  // anything is written that must survive.
  Restart();
  const std::string first = LogIn(1), second = LogIn(2), third = LogIn(3);
  EXPECT_EQ(Position(first), -1);
  // The same two values show two rules: Score keeps the last one, so 90 then 20 leaves 20, while
  // Coins adds them up to 110.
  for (const int value : {90, 20}) {
    Submit(third, "Score", value);
    Submit(third, "Coins", value);
  }
  // The order of these two calls matters. Both players reach 50, and the one who got there first
  // ranks higher, so second stands at 0 and first at 1.
  Submit(second, "Score", 50);
  Submit(first, "Score", 50);
  // Only players 1 and 3 take a name, which puts them on each other's friends board with 50 and
  // 20. Player 2 has none and sees just its own 50 there.
  Call("/social/login", {{"device", Device(1)}, {"name", "Ada"}});
  Call("/social/login", {{"device", Device(3)}, {"name", "Zoë"}});
  // The first pass checks the running service and the second one the same service reopened from
  // its file. The tokens are not renewed, so they must outlive the restart too.
  for (int launch = 0; launch < 2; ++launch, Restart()) {
    EXPECT_EQ(Values(first, "Score"), (std::vector{50, 50, 20}));
    EXPECT_EQ(Values(first, "Coins"), std::vector{110});
    EXPECT_EQ(Values(first, "Score", "/backend/board/friends"), (std::vector{50, 20}));
    EXPECT_EQ(Values(second, "Score", "/backend/board/friends"), std::vector{50});
    EXPECT_EQ(Position(second), 0);
    EXPECT_EQ(Position(first), 1);
  }
  service.reset();
  std::ostringstream file;
  file << std::ifstream{folder / "service.sqlite"}.rdbuf();
  // Finding the name shows that the file was really read and holds plain text. Without this, the
  // two searches below would also pass on an empty string.
  EXPECT_NE(file.str().find("Ada"), std::string::npos);
  EXPECT_EQ(file.str().find(first), std::string::npos);
  EXPECT_EQ(file.str().find(Device(1)), std::string::npos);
}

TEST_F(ServiceTest, RefusesWithAReason) {
  const std::string token = LogIn(1);
  // Device 2 takes the name, so that device 1 meets it as taken below. The answer also supplies a
  // social token, which the backend must not accept as its own, and a user id, which may not serve
  // as a display name.
  const Json ada = Call("/social/login", {{"device", Device(2)}, {"name", "Ada"}});
  const auto naming = [](const char* name) {
    return Json{{"device", Device(1)}, {"name", name}}.dump();
  };
  // Each row is wrong in one respect, so its status names the check that caught it. The 5000
  // spaces are no JSON either, yet must give 413 and not 400, so size is judged before content.
  // The quoted statistic is just an unknown name, hence 404.
  const struct {
    const char* path;
    std::string body, token;
    int status;
  } cases[] = {
      {"/backend/statistics", "{}", "", 401},
      {"/backend/statistics", "{}", ada["token"], 401},
      {"/backend/statistics", "[", token, 400},
      {"/backend/statistics", std::string(5000, ' '), token, 413},
      {"/backend/board", R"({"statistic":"Score","start":0,"count":101})", token, 400},
      {"/backend/board", R"({"statistic":"' OR 1--","start":0,"count":1})", token, 404},
      {"/backend/statistics/submit", R"({"statistic":"Coins","value":-1})", token, 400},
      {"/backend/display-name", Json{{"name", ada["user_id"]}}.dump(), token, 403},
      {"/social/login", naming("aDA"), "", 409},
      {"/social/login", naming("<b>Bo</b>"), "", 400},
  };
  for (const auto& refused : cases) {
    const services::Response response = Post(refused.path, refused.body, refused.token);
    EXPECT_EQ(response.status, refused.status) << refused.path << refused.body;
    EXPECT_TRUE(Json::parse(response.body).contains("error"));
  }
}

TEST_F(ServiceTest, OneAddressBringsNewPlayersOnlyAtItsPace) {
  const auto join = [&](int device, const std::string& peer) {
    return Post("/backend/login/device",
                Json{{"title", "orvik-zevor"}, {"device", Device(device)}, {"create", true}}.dump(),
                "", peer)
        .status;
  };
  int joined = 0;
  // The clock stands still, so these attempts fall within one hour and exactly the hourly
  // allowance gets in. The test needs that allowance to be below 20,000.
  for (int device = 0; device < 20'000; ++device) joined += join(device, "203.0.113.7") == 200;
  EXPECT_EQ(joined, services::ServiceOptions{}.newcomersPerHour);
  EXPECT_EQ(join(20'000, "203.0.113.7"), 429);
  // Device 0 was among the first let in, so it passes although the address has used up its
  // allowance.
  EXPECT_EQ(join(0, "203.0.113.7"), 200) << "a known player is no newcomer";
  EXPECT_EQ(join(20'001, "2001:db8:1:2::5"), 200);
  EXPECT_EQ(join(20'002, "198.51.100.1"), 200);
  EXPECT_EQ(join(20'003, ""), 200) << "the game's own service is its only caller";
  clock.Advance(3600);
  EXPECT_EQ(join(20'004, "203.0.113.7"), 200);

  // The hundred addresses and the one asked about afterwards share their first four groups,
  // 2001:db8:1:2, and so draw on one allowance. The loop ignores its results: it only has to use
  // that allowance up.
  for (int device = 30'000; device < 30'100; ++device)
    join(device, fmt::format("2001:db8:1:2::{:x}", device));
  EXPECT_EQ(join(40'000, "2001:db8:1:2:ffff::1"), 429) << "one subscriber's addresses count as one";
}

// Names are one when they read as one: in any case, width or compatibility form, with or without
// accents or strokes.
TEST_F(ServiceTest, NamesThatReadAsOneAreOneName) {
  const auto name = [&](int device, const std::string& wanted) {
    return Post("/social/login", Json{{"device", Device(device)}, {"name", wanted}}.dump(), "")
        .status;
  };
  // The first name of a pair must be accepted and the second, sent from another device, must clash
  // with it. The pairs must not clash with each other, since names stay taken for the whole test.
  const struct {
    const char *first, *second;
  } sameNames[] = {
      {"Émile", "émile"},   {"Ève", "EVE"},        {"Admin", "Admın"}, {"Ørjan", "orjan"},
      {"Łukasz", "lukasz"}, {"Ａｄａ", "ada"},     {"ﬁona", "Fiona"},  {"Æsa", "aesa"},
      {"Zoë", "Zoe\u0308"}, {"Straße", "STRASSE"},
  };
  int device = 0;
  for (const auto& [first, second] : sameNames) {
    ASSERT_EQ(name(++device, first), 200) << first;
    EXPECT_EQ(name(++device, second), 409) << first << " and " << second;
  }
  // Nobody has taken these. They are reserved, and the reservation must see through a long s,
  // full-width letters and accents just as the comparison of names does.
  for (const char* refused : {"Gueſt 1234", "ＧＵＥＳＴ 7", "Guést 5", "YOU"}) {
    EXPECT_EQ(name(++device, refused), 409) << refused;
  }
  // Here the spelling itself is refused, with 400 and not 409: letters of other alphabets that
  // look Latin, a sign that looks like an x, and characters that cannot be seen.
  for (const char* refused : {"Αda", "Аda", "a×b", "Bo\u200b", "Bo\u202e"}) {
    EXPECT_EQ(name(++device, refused), 400) << refused;
  }
  // Device 1 got "Émile" from the first pair. "EMILE" reads as the same name, but a clash with
  // oneself is none.
  EXPECT_EQ(name(1, "EMILE"), 200) << "a player may write its own name anew";
}

TEST_F(ServiceTest, ARefusedNameWritesNothing) {
  Call("/social/login", {{"device", Device(1)}, {"name", "Ada"}});
  for (const char* name : {"ADA", "x", "Guest 12"}) {
    EXPECT_NE(Post("/social/login", Json{{"device", Device(2)}, {"name", name}}.dump(), "").status,
              200);
  }
  // With create false a login only finds players. The 404 therefore proves that the three refused
  // names left no player behind for device 2.
  const Json unknown{{"title", "orvik-zevor"}, {"device", Device(2)}, {"create", false}};
  EXPECT_EQ(Post("/backend/login/device", unknown.dump(), "").status, 404);
}

TEST_F(ServiceTest, TokensLastADayAndALogoutEndsThemAll) {
  const auto statistics = [&](const std::string& token) {
    return Post("/backend/statistics", "{}", token).status;
  };
  std::string guest = LogIn(1);
  clock.Advance(23 * 3600);
  EXPECT_EQ(statistics(guest), 200);
  // This makes exactly 24 hours since the login, and the token is already over. Its use an hour
  // earlier did not prolong it.
  clock.Advance(3600);
  EXPECT_EQ(statistics(guest), 401);
  guest = LogIn(1);
  EXPECT_EQ(statistics(guest), 200);

  const std::string social =
      Call("/social/login", {{"device", Device(1)}, {"name", "Ada"}})["token"];
  const std::string backend =
      Call("/backend/login/social", {{"title", "orvik-zevor"}, {"accessToken", social}})["token"];
  EXPECT_EQ(statistics(backend), 200);
  // The social token is the one handed in, but the player's guest and backend tokens must end with
  // it, as must the social token itself. The player can still log in again afterwards.
  Call("/social/logout", Json::object(), social);
  for (const std::string& token : {guest, backend}) EXPECT_EQ(statistics(token), 401);
  EXPECT_EQ(Post("/social/graph", R"({"path":"/me"})", social).status, 401);
  EXPECT_EQ(statistics(LogIn(1)), 200);
}

// A file of before tokens expired and names were read: its tokens end; its players, their names,
// even two that now read as one, and their scores stay.
TEST_F(ServiceTest, AnOlderFileIsBroughtUpToDate) {
  std::filesystem::create_directories(folder);
  {
    // SQLite creates the file but not its folder, hence the line above. The inner scope closes
    // this connection before the service opens the file.
    SQLite::Database old{(folder / "service.sqlite").string(),
                         SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE};
    // NOCASE folds only ASCII letters, so this schema lets "Émile" and "émile" stand side by side
    // although they now read as one name. The tokens table has no column for an expiry.
    old.exec(R"(
      CREATE TABLE players(key INTEGER PRIMARY KEY, id TEXT NOT NULL,
        device_hash TEXT NOT NULL UNIQUE, display_name TEXT NOT NULL DEFAULT '');
      CREATE TABLE accounts(player INTEGER PRIMARY KEY REFERENCES players,
        id TEXT NOT NULL UNIQUE, name TEXT NOT NULL UNIQUE COLLATE NOCASE);
      CREATE TABLE tokens(serial INTEGER PRIMARY KEY, hash TEXT NOT NULL UNIQUE,
        kind INTEGER NOT NULL, player INTEGER NOT NULL REFERENCES players);
      CREATE TABLE statistics(name TEXT NOT NULL, player INTEGER NOT NULL REFERENCES players,
        value INTEGER NOT NULL, reached INTEGER NOT NULL, PRIMARY KEY(name, player)) WITHOUT ROWID;
      INSERT INTO players VALUES(1, 'a1b2c3d4e5f60718', 'x', '');
      INSERT INTO tokens VALUES(1, '3c469e9d6c5875d37a43f353d4f88e61fcf812c66eee3457465a40b0da4153e0', 0, 1);
      INSERT INTO players VALUES(2, 'b1b2c3d4e5f60718', 'y', '');
      INSERT INTO accounts VALUES(1, 'u1', 'Émile');
      INSERT INTO accounts VALUES(2, 'u2', 'émile');
      INSERT INTO statistics VALUES('Score', 1, 77, 1);)");
  }
  Restart();
  EXPECT_EQ(Post("/backend/statistics", "{}", "token").status, 401);  // the hash of "token"
  // The 77 belongs to the old player 1 and is read by a player who has no score, so it shows that
  // old scores are still ranked.
  EXPECT_EQ(Values(LogIn(2), "Score"), std::vector{77});
  EXPECT_EQ(Post("/social/login", Json{{"device", Device(3)}, {"name", "EMILE"}}.dump(), "").status,
            409);
  service.reset();
  {
    // The service is closed first, then the file is marked with a schema version above what the
    // service knows. Opening it must throw rather than work on tables of an unknown shape.
    SQLite::Database file{(folder / "service.sqlite").string(), SQLite::OPEN_READWRITE};
    file.exec("PRAGMA user_version = 99");
  }
  EXPECT_THROW(Restart(), services::ServiceError);
}

TEST_F(ServiceTest, MangledRequestsAreAnsweredOrRefused) {
  const std::string tokens[] = {
      LogIn(0), Call("/social/login", {{"device", Device(0)}, {"name", "Ada"}})["token"], "x"};
  const char* paths[] = {"/backend/login/device",  "/backend/login/social",
                         "/backend/display-name",  "/backend/statistics/submit",
                         "/backend/statistics",    "/backend/board",
                         "/backend/board/friends", "/backend/function",
                         "/social/login",          "/social/graph"};
  // One body holds the fields of all ten paths, so the same fields can be sent to each path and a
  // spoiled one hits whichever path reads it.
  const Json sound = Json::parse(R"({"title":"orvik-zevor","device":"0123456789abcdef","name":"Bo",
      "create":true,"accessToken":"x","statistic":"Coins","value":7,"start":0,"count":5,
      "function":"helloWorldTwo","path":"/me/picture"})");
  const Json odd = Json::parse(R"([null,-1,1e300,18446744073709551615,2147483647,"","/","//",
      "a\u0000b","';--",[],{},true])");
  // The fixed seed makes each run send the same requests, so a failure can be repeated.
  SeededRandom random{1};
  int answered = 0;
  for (int i = 0; i < 20'000; ++i) {
    Json fields = sound;
    for (Json& field : fields) {
      // The upper bound of Range is excluded, so each field is replaced one time in six. With
      // eleven fields, about one body in seven stays whole.
      if (random.Range(0, 6) == 0) field = odd[random.Range(0, std::ssize(odd))];
    }
    std::string body = fields.dump();
    // The byte is overwritten after the dump, so it can break the JSON or its UTF-8, which
    // replacing a field cannot do. Three and the ten paths share no factor, so each path gets such
    // bodies.
    if (i % 3 == 0)
      body[random.Range(0, std::ssize(body))] = static_cast<char>(random.Range(0, 256));
    const int status = Post(paths[i % std::size(paths)], body, tokens[random.Range(0, 3)]).status;
    ASSERT_LT(status, 500) << body;
    answered += status == 200;
  }
  // Without this lower bound, a service that refused everything would pass.
  EXPECT_GT(answered, 2000);
}

TEST_F(ServiceTest, FiftyClientsAtOnceLoseNoUpdate) {
  // Fifty clients with four wins each make 200 requests. The server's limits are raised to that
  // number, or it could turn some away and the sums would fall short.
  constexpr int kClients = 50, kRounds = 4;
  // One address here, as many connections at once as requests.
  const services::Server server{
      *service, {.connectionsPerAddress = kClients * kRounds, .mostWaiting = kClients * kRounds}};
  CurlHttp http{std::chrono::seconds{60}};
  std::vector<std::shared_ptr<const HttpReply>> replies;
  for (int i = 0; i < kClients * kRounds; ++i) {
    replies.push_back(http.PostJson(server.url() + "/backend/statistics/submit",
                                    R"({"statistic":"Coins","value":3})", LogIn(i % kClients)));
  }
  // The board may be read only once the posts are done. Each client then has 4 times 3, so the
  // page must hold fifty rows of 12.
  http.Finish();
  EXPECT_EQ(Values(LogIn(0), "Coins"), std::vector<int>(kClients, 3 * kRounds));
}

}  // namespace

namespace {

// A commit that fails (a full disk, say) leaves the board's order in memory as the file has it.
TEST(MemoryBoard, MovesOnlyWithACommittedTransaction) {
  services::Database database{""};
  // The first row of the empty table gets key 1, which is the player number used with the board
  // below.
  database.Execute("INSERT INTO players(id, device_hash) VALUES('00aa00aa00aa00aa', 'x')");
  services::MemoryBoard board{database, "Score", services::Board::Keeps::Last};
  try {
    // The exception leaves the transaction after the board has taken the score, so the database
    // undoes its part. Settle(false) must then make the board drop its own.
    database.Transaction([&] {
      board.Submit(1, 50, /*isMember=*/false);
      throw std::runtime_error("the disk is full");
    });
  } catch (const std::runtime_error&) {
    board.Settle(/*committed=*/false);
  }
  EXPECT_EQ(board.StandingOf(1), std::nullopt);
  EXPECT_TRUE(board.Page(/*members=*/false, 0, 10).empty());
  // Settle(true) comes after the transaction has returned, when the commit is certain. The page
  // then holds one row of 60, with no trace of the 50 that was undone.
  database.Transaction([&] { board.Submit(1, 60, /*isMember=*/false); });
  board.Settle(/*committed=*/true);
  ASSERT_EQ(board.Page(/*members=*/false, 0, 10).size(), 1);
  EXPECT_EQ(board.Page(/*members=*/false, 0, 10)[0].value, 60);
}

}  // namespace
