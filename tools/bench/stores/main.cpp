/*
 * Times a service under simulated players, first over its embedded store, then over PostgreSQL and
 * Redis with varying numbers of processes. Bench drives it all: it starts the stores, fills the
 * databases, launches services as child processes and has Clients call them over HTTP, one thread
 * to a client. Each thread collects its own Sample; Play merges them after joining and PrintTable
 * turns them into rates and percentiles. The fault runs use the same Clients differently, adding
 * single coins while a store or process goes down and then comparing balances with what was
 * acknowledged. The order matters: store addresses must be known before a shared service starts,
 * and the databases filled before clients log in.
 */
#include <fmt/format.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>

#include "host/system/curl_http.h"
#include "services/database.h"
#include "services/secrets.h"
#include "stores/postgres.h"
#include "stores/redis.h"

namespace bench {
namespace {

using Json = nlohmann::json;
using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

// Each service gets two runs of `seconds`, so the defaults come to 80 s of measured play: the
// embedded service and three process counts, twice 10 s each. The fault runs take none of these
// lengths and use two processes whatever `processes` says.
struct Options {
  int players = 1'000'000;
  int clients = 200;
  double seconds = 10;  // of each measured run
  // Seconds between a client's rounds in the paced run: a player on auto-spin with fast stop.
  double pace = 1;
  std::vector<int> processes = {1, 2, 4};
  int connections = 8;  // of each process
  bool faults = true;
};

// Player 25 gives "bench-0000000000000025". LoadShared builds and hashes the same string in SQL,
// so prefix and width must change in both places, or clients would not log in as the loaded
// players.
std::string Device(int player) { return fmt::format("bench-{:016}", player); }

// Runs a shell command and gives what it printed.
std::string Output(const std::string& command) {
  std::string printed;
  // popen hands the command to the shell and captures standard output alone; error messages go
  // where this program's own do.
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) throw std::runtime_error("cannot run " + command);
  char buffer[4096];
  for (std::size_t read; (read = fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
    printed.append(buffer, read);
  }
  // pclose waits for the command and gives its exit status, so a failing script stops the
  // benchmark even when it has printed something.
  if (pclose(pipe) != 0) throw std::runtime_error(command + " failed");
  return printed;
}

// Takes the text from the first "name=" to the end of that line: "A=1\nB=2\n" asked for B gives
// "2". Without a final newline, find gives npos and substr cuts the huge length down to what is
// left.
std::string Assignment(const std::string& printed, const std::string& name) {
  const std::size_t at = printed.find(name + "=");
  if (at == std::string::npos) throw std::runtime_error("no " + name + " in " + printed);
  const std::size_t start = at + name.size() + 1;
  return printed.substr(start, printed.find('\n', start) - start);
}

// A service process of its own; its address is the one it prints.
class Process {
 public:
  // The constructor returns once the service has printed its address, so a caller can use url()
  // straight away and count construction as start-up time.
  explicit Process(std::vector<std::string> arguments) : arguments_(std::move(arguments)) {
    Start();
  }
  ~Process() { Stop(SIGTERM); }
  // A copy would hold the same pid, and both destructors would signal it. Being neither copied nor
  // moved, processes are kept in vectors through unique_ptr.
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  // Also called after Stop to bring the service back with the same arguments. With port 0 among
  // them the new address may differ, and clients keep the copy of the old one they were given.
  void Start() {
    int out[2];
    if (pipe(out) != 0) throw std::runtime_error("no pipe");
    pid_ = fork();
    if (pid_ == 0) {
      dup2(out[1], STDOUT_FILENO);
      close(out[0]);
      std::vector<char*> argv;
      // execv wants mutable pointers ending in a null one. They point into arguments_, so its
      // strings have to stay alive and unchanged up to the exec.
      for (std::string& argument : arguments_) argv.push_back(argument.data());
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      // Reached only when execv fails. _exit skips the parent's exit handlers and buffered output,
      // which the forked child would otherwise run and print a second time.
      _exit(127);
    }
    // With the parent's write end closed, a child that dies before printing ends the read below;
    // left open, it would keep the loop waiting for ever.
    close(out[1]);
    std::string line;
    // Reading byte by byte stops right at the first newline, and the wait for it doubles as the
    // wait for the service to be ready.
    char c;
    while (read(out[0], &c, 1) == 1 && c != '\n') line += c;
    close(out[0]);
    if (!line.starts_with("Listening on ")) throw std::runtime_error("the service did not start");
    url_ = line.substr(std::string_view{"Listening on "}.size());
  }
  void Stop(int signal) {
    if (pid_ <= 0) return;
    kill(pid_, signal);
    // Waiting reaps the child and means it is really gone when Stop returns. Clearing the pid
    // afterwards makes a second Stop, such as the destructor's, do nothing.
    waitpid(pid_, nullptr, 0);
    pid_ = 0;
  }
  const std::string& url() const { return url_; }

 private:
  std::vector<std::string> arguments_;
  pid_t pid_ = 0;
  std::string url_;
};

// Latencies in milliseconds.
struct Sample {
  // Only answered calls leave a latency here. Submits are counted but not timed, and `refused`
  // covers calls of every kind.
  std::vector<double> rank, page;
  std::int64_t submits = 0, refused = 0;
  void Add(const Sample& other) {
    rank.insert(rank.end(), other.rank.begin(), other.rank.end());
    page.insert(page.end(), other.page.begin(), other.page.end());
    submits += other.submits;
    refused += other.refused;
  }
};

// Takes the values by copy because nth_element reorders them. The position is rounded down: for 10
// values and a share of 0.5 it is 4.5, so index 4, the fifth smallest. No values give 0, which in
// the table looks like a latency of zero.
double Percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  const auto at = values.begin() + static_cast<std::ptrdiff_t>(share * (values.size() - 1));
  std::nth_element(values.begin(), at, values.end());
  return *at;
}

// A player as the game plays it: each round submits a spin's win to "Coins" and a tournament
// score to "Score", asks for the tournament rank, and now and then opens a page of the board.
class Client {
 public:
  Client(std::vector<std::string> urls, int player) : urls_(std::move(urls)), player_(player) {
    // Up to 50 tries follow each other without a pause. Post moves to the next address each time,
    // so one process that refuses does not use up all the tries when there are several.
    for (int attempt = 0; attempt < 50 && token_.empty(); ++attempt) {
      const Json login{{"title", "orvik-zevor"}, {"device", Device(player)}, {"create", true}};
      const auto reply = Post("/backend/login/device", login);
      if (reply->error.empty()) token_ = Json::parse(reply->text)["token"];
    }
    if (token_.empty()) throw std::runtime_error("a client could not log in");
  }

  // One round; false when a call was refused or went unanswered.
  void Round(Sample& sample, std::mt19937& random, int coins = 7) {
    const Json win{{"statistic", "Coins"}, {"value", coins}};
    Count(sample, Post("/backend/statistics/submit", win));
    const Json score{{"statistic", "Score"}, {"value", random() % 1'000'000}};
    Count(sample, Post("/backend/statistics/submit", score));
    Timed(sample.rank, sample, "/backend/function", {{"function", "helloWorld"}});
    // About one round in five opens a page, starting somewhere in the first 1000 places.
    if (random() % 5 == 0) {
      Timed(sample.page, sample, "/backend/board",
            {{"statistic", "Score"}, {"start", random() % 1000}, {"count", 25}});
    }
  }
  // A submit of one coin; true when it was acknowledged.
  bool AddCoin() {
    const auto reply = Post("/backend/statistics/submit", {{"statistic", "Coins"}, {"value", 1}});
    return reply->error.empty();
  }
  // Gives -1 when the call is refused and 0 when the player has no "Coins" entry yet.
  std::int64_t Coins() {
    const auto reply = Post("/backend/statistics", Json::object());
    if (!reply->error.empty()) return -1;
    const Json answer = Json::parse(reply->text);
    for (const Json& statistic : answer["statistics"]) {
      if (statistic["name"] == "Coins") return statistic["value"];
    }
    return 0;
  }

 private:
  std::shared_ptr<const HttpReply> Post(const std::string& path, const Json& body) {
    // Another process takes the next call, as a proxy in front of them would.
    const std::string& url = urls_[next_++ % urls_.size()];
    // The token goes with each call, the login included, when it is not yet set.
    auto reply = http_.PostJson(url + path, body.dump(), token_);
    // Callers read the reply's error and text as soon as Post returns, so the request is finished
    // here and a client has one call under way at a time.
    http_.Finish();
    return reply;
  }
  void Count(Sample& sample, const std::shared_ptr<const HttpReply>& reply) {
    if (reply->error.empty()) {
      ++sample.submits;
    } else {
      Refused(sample);
    }
  }
  // As the game does, a refused client waits a moment before its next call.
  static void Refused(Sample& sample) {
    ++sample.refused;
    std::this_thread::sleep_for(std::chrono::milliseconds{50});
  }
  void Timed(std::vector<double>& into, Sample& sample, const std::string& path, const Json& body) {
    const auto start = Clock::now();
    const auto reply = Post(path, body);
    // A refused call adds no latency, and the pause in Refused stays out of the figures too.
    if (!reply->error.empty()) {
      Refused(sample);
      return;
    }
    into.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }

  CurlHttp http_{std::chrono::seconds{10}};
  std::vector<std::string> urls_;
  int player_;
  // Starts at the player's number and relies on player_ being declared above it, since members are
  // initialised in that order. With two addresses, player 5001 begins at index 1, then takes 0, 1
  // and so on.
  std::size_t next_ = static_cast<std::size_t>(player_);
  std::string token_;
};

struct Run {
  Sample sample;
  double seconds = 0;
};

// Every client plays rounds until the time is up, as fast as it can or at `pace` seconds a round.
Run Play(std::vector<std::unique_ptr<Client>>& clients, double seconds, double pace) {
  // One Sample per thread, sized before the threads start so that no element moves. Each thread
  // touches only its own sample and client, hence no lock.
  std::vector<Sample> samples(clients.size());
  std::vector<std::thread> threads;
  const auto start = Clock::now();
  const auto end = start + std::chrono::duration<double>(seconds);
  for (std::size_t i = 0; i < clients.size(); ++i) {
    threads.emplace_back([&, i] {
      // Seeding with the index gives each client its own sequence, repeated in every run, so the
      // services compared get the same kind of play.
      std::mt19937 random{static_cast<unsigned>(i)};
      // Spread the paced clients' rounds over the pace.
      auto due = start + std::chrono::duration<double>(pace * i / clients.size());
      while (Clock::now() < end) {
        if (pace > 0) {
          std::this_thread::sleep_until(due);
          // The next round is due a pace after the last due time, not after the last answer. A
          // client held up by a slow reply therefore catches up without sleeping, and the load
          // stays near the intended rate.
          due += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(pace));
        }
        clients[i]->Round(samples[i], random);
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  Run run;
  // Taken after the joins: rounds begun before the end are played out, so a run lasts longer than
  // asked and rates must divide by this time.
  run.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  for (const Sample& sample : samples) run.sample.Add(sample);
  return run;
}

class Bench {
 public:
  Bench(Options options, std::string program, fs::path folder)
      : options_(std::move(options)), program_(std::move(program)), folder_(std::move(folder)) {}

  // The shared database is filled once, so each later run, the fault runs included, goes on from
  // the scores the earlier ones left. The table is printed before the faults begin.
  void Measure() {
    const std::string started = Output(fmt::format(
        "{}/tools/setup/stores start {}", ZEVOR_SOURCE_DIR, (folder_ / "stores").string()));
    postgres_ = Assignment(started, "ZEVOR_POSTGRES");
    redis_ = Assignment(started, "ZEVOR_REDIS");
    fmt::print(
        "{} players, {} clients on loopback, {} s a run; each round submits two values,"
        " asks a rank and one time in five a page of 25\n\n",
        options_.players, options_.clients, options_.seconds);
    LoadShared();
    MeasureEmbedded();
    for (const int processes : options_.processes) MeasureShared(processes);
    PrintTable();
    if (options_.faults) MeasureFaults();
    Output(fmt::format("{}/tools/setup/stores stop {}", ZEVOR_SOURCE_DIR,
                       (folder_ / "stores").string()));
  }

 private:
  struct Row {
    std::string name;
    Run saturated, paced;
  };

  // The players, their scores and one in ten with an account, written straight into the database;
  // Redis is emptied, so that the first process rebuilds the boards from it.
  void LoadShared() {
    stores::Postgres database{postgres_};
    // Dropping the schema clears what an earlier benchmark left in the same folder; the
    // short-lived process below then creates the tables the inserts need.
    database.RunScript("DROP SCHEMA public CASCADE; CREATE SCHEMA public");
    {
      Process first{ServiceArguments(1)};  // applies the migrations
    }
    const auto start = Clock::now();
    // The device hash is SHA-256 of the string Device builds, in hex. The join with two board
    // names gives every player two statistics rows, 2,000,000 at the default size, and the
    // sequence gives each its own `reached`.
    database.RunScript(fmt::format(
        "INSERT INTO players(id, device_hash) SELECT substr(md5(i::text), 1, 16),"
        " encode(sha256(convert_to('bench-' || lpad(i::text, 16, '0'), 'UTF8')), 'hex')"
        " FROM generate_series(1, {0}) AS i;"
        "INSERT INTO accounts(player, id, name, name_key) SELECT key,"
        " substr(md5('a' || key), 1, 16), 'p' || key, 'p' || key FROM players WHERE key % 10 = 0;"
        "INSERT INTO statistics(name, player, value, reached, published)"
        " SELECT name, key, (random() * 1000000)::bigint, nextval('reached'), true"
        " FROM players, (VALUES ('Score'), ('Coins')) AS boards(name);"
        "ANALYZE",
        options_.players));
    // As a service that has run for a while would find it: the load's dead rows gone, and its
    // writes on disk.
    database.RunScript("VACUUM ANALYZE");
    database.RunScript("CHECKPOINT");
    stores::Redis redis{redis_};
    redis.Command({"FLUSHALL"});
    const double loaded = Seconds(start);
    // Process waits for the service's first line, so its start takes in the rebuilding. The
    // closing brace also stops the process, and that time is counted as well.
    const auto rebuilding = Clock::now();
    { Process first{ServiceArguments(1)}; }
    fmt::print(
        "loaded into PostgreSQL in {:.1f} s; the first process rebuilt both boards in Redis"
        " in {:.1f} s\n",
        loaded, Seconds(rebuilding));
    const std::string memory = stores::Redis{redis_}.Command({"INFO", "memory"}).text;
    // The label is 18 characters long and its line ends in a carriage return. With the label at 30
    // and the return at 54, six characters from 48 on are printed.
    const std::size_t at = memory.find("used_memory_human:");
    fmt::print("Redis holds the boards in {}\n",
               memory.substr(at + 18, memory.find('\r', at) - at - 18));
  }

  void LoadEmbedded(const fs::path& folder) {
    fs::remove_all(folder);
    services::Database database{folder};
    // One transaction around all the inserts saves a commit for each of several million rows.
    database.Transaction([&] {
      for (int player = 1; player <= options_.players; ++player) {
        // Multiplying by an odd constant gives each player a distinct id, padded to 16 hex digits:
        // player 1 becomes 000000009e3779b1.
        database.Execute("INSERT INTO players(key, id, device_hash) VALUES(?, ?, ?)", player,
                         fmt::format("{:016x}", player * 2654435761ULL),
                         services::HashOf(Device(player)));
        if (player % 10 == 0) {
          database.Execute("INSERT INTO accounts(player, id, name, name_key) VALUES(?, ?, ?, ?)",
                           player, fmt::format("{:016x}", player * 40503ULL),
                           fmt::format("p{}", player), fmt::format("p{}", player));
        }
      }
      std::mt19937 random{1};
      // Counts on across both boards, so no two rows share a value: with a million players "Score"
      // takes 1 to 1,000,000 and "Coins" the next million.
      std::int64_t reached = 0;
      for (const char* board : {"Score", "Coins"}) {
        for (int player = 1; player <= options_.players; ++player) {
          database.Execute(
              "INSERT INTO statistics(name, player, value, reached) VALUES(?, ?, ?, ?)", board,
              player, static_cast<std::int64_t>(random() % 1'000'000), ++reached);
        }
      }
    });
  }

  // Port 0 lets the system pick a free port, so several processes can run side by side; Process
  // learns the choice from the printed line. postgres_ and redis_ must already be set.
  std::vector<std::string> ServiceArguments(int connections) const {
    return {program_,     "--listen",      "127.0.0.1:0",
            "--database", postgres_,       "--boards",
            redis_,       "--connections", std::to_string(connections)};
  }

  std::vector<std::unique_ptr<Client>> Clients(const std::vector<std::string>& urls) {
    std::vector<std::unique_ptr<Client>> clients;
    for (int i = 0; i < options_.clients; ++i) {
      // Spread over the field, so that ranks are asked from everywhere.
      const int player = 1 + static_cast<int>((static_cast<std::int64_t>(i) * options_.players) /
                                              options_.clients);
      clients.push_back(std::make_unique<Client>(urls, player));
    }
    return clients;
  }

  Row Measured(const std::string& name, const std::vector<std::string>& urls) {
    // Logging in happens here, before any clock starts, and both runs use the same logged-in
    // clients.
    auto clients = Clients(urls);
    Row row{name};
    row.saturated = Play(clients, options_.seconds, 0);
    row.paced = Play(clients, options_.seconds, options_.pace);
    return row;
  }

  void MeasureEmbedded() {
    const fs::path folder = folder_ / "embedded";
    const auto start = Clock::now();
    // LoadEmbedded closes its database on returning, before the service opens the same folder.
    LoadEmbedded(folder);
    const double loaded = Seconds(start);
    const auto starting = Clock::now();
    Process service{{program_, "--listen", "127.0.0.1:0", "--data", folder.string()}};
    fmt::print("the embedded service: loaded in {:.1f} s, started over it in {:.1f} s\n\n", loaded,
               Seconds(starting));
    rows_.push_back(Measured("embedded (SQLite, boards in memory)", {service.url()}));
  }

  void MeasureShared(int processes) {
    // Must outlive the measuring. The processes stop when this goes out of scope, so the next
    // count starts with none of them running.
    std::vector<std::unique_ptr<Process>> running;
    std::vector<std::string> urls;
    for (int i = 0; i < processes; ++i) {
      running.push_back(std::make_unique<Process>(ServiceArguments(options_.connections)));
      urls.push_back(running.back()->url());
    }
    rows_.push_back(Measured(fmt::format("{} process{} over PostgreSQL and Redis", processes,
                                         processes == 1 ? "" : "es"),
                             urls));
  }

  void PrintTable() const {
    fmt::print(
        "\n| service | submits/s at full load | rank ms, median; p99 | page ms, median; p99"
        " | refused | paced: rank ms, median; p99 | paced: page ms, median; p99 | refused |\n");
    fmt::print("|---|---|---|---|---|---|---|---|\n");
    for (const Row& row : rows_) {
      const Sample& full = row.saturated.sample;
      const Sample& paced = row.paced.sample;
      fmt::print(
          "| {} | {:.0f} | {:.2f}; {:.2f} | {:.2f}; {:.2f} | {} | {:.2f}; {:.2f} | {:.2f}; {:.2f}"
          " | {} |\n",
          row.name, full.submits / row.saturated.seconds, Percentile(full.rank, 0.5),
          Percentile(full.rank, 0.99), Percentile(full.page, 0.5), Percentile(full.page, 0.99),
          full.refused, Percentile(paced.rank, 0.5), Percentile(paced.rank, 0.99),
          Percentile(paced.page, 0.5), Percentile(paced.page, 0.99), paced.refused);
    }
    // The rate comes from the answered calls of the first row. At the defaults a round is two
    // submits, a rank and a fifth of a page, 3.2 calls, so 200 clients at one round a second make
    // about 640.
    fmt::print(
        "\npaced: every client plays a round each {:.0f} ms, {:.0f} calls a second in all;"
        " at full load, as fast as the answers come\n",
        options_.pace * 1000,
        rows_.empty()
            ? 0.0
            : (rows_.front().paced.sample.submits + rows_.front().paced.sample.rank.size() +
               rows_.front().paced.sample.page.size()) /
                  rows_.front().paced.seconds);
  }

  // Under load from every client, one of: PostgreSQL restarted, Redis restarted, a service process
  // killed and started again. Each acknowledged coin must be found afterwards.
  void MeasureFaults() {
    fmt::print(
        "\n| fault, under load of 2 processes | updates acknowledged | found afterwards"
        " | refused in the gap | kept though refused | boards agree with the database |\n"
        "|---|---|---|---|---|---|\n");
    // The middle " {} " is joined on outside fmt::format and so survives as a placeholder for the
    // fault's name. fmt::runtime is needed later because this string is not known at compile time.
    const std::string stores = fmt::format("{}/tools/setup/stores", ZEVOR_SOURCE_DIR) + " {} " +
                               (folder_ / "stores").string();
    for (const std::string fault : {"restart-postgres", "restart-redis", "kill"}) {
      std::vector<std::unique_ptr<Process>> running;
      std::vector<std::string> urls;
      for (int i = 0; i < 2; ++i) {
        running.push_back(std::make_unique<Process>(ServiceArguments(options_.connections)));
        urls.push_back(running.back()->url());
      }
      auto clients = Clients(urls);
      std::vector<std::int64_t> before;
      // Earlier runs have left coins behind, so only the difference from this balance counts.
      for (auto& client : clients) before.push_back(client->Coins());
      // Each client's thread writes its own two counters and they are read after the joins; only
      // the stop flag is shared between running threads.
      std::vector<std::int64_t> acknowledged(clients.size()), refused(clients.size());
      std::atomic<bool> stop = false;
      std::vector<std::thread> threads;
      for (std::size_t i = 0; i < clients.size(); ++i) {
        threads.emplace_back([&, i] {
          while (!stop) clients[i]->AddCoin() ? ++acknowledged[i] : ++refused[i];
        });
      }
      // Two seconds of undisturbed load come before the fault and three after it, so acknowledged
      // coins lie on both sides of the gap.
      std::this_thread::sleep_for(std::chrono::seconds{2});
      if (fault == "kill") {
        // SIGKILL cannot be caught, so the service gets no chance to finish work in hand, unlike
        // the SIGTERM of the destructor.
        running[0]->Stop(SIGKILL);
        std::this_thread::sleep_for(std::chrono::seconds{1});
        running[0]->Start();  // on another port: the clients of it keep being refused
      } else {
        Output(fmt::format(fmt::runtime(stores), fault));
      }
      std::this_thread::sleep_for(std::chrono::seconds{3});
      stop = true;
      for (std::thread& thread : threads) thread.join();
      running.clear();  // stops the processes, whose keepers have placed what was missing
      // A fresh process reads the balances, so they come from the stores and not from the memory
      // of a process that was under load. Clients picks the same players in the same order, which
      // keeps index i matched with before[i].
      Process checker{ServiceArguments(1)};
      auto checking = Clients({checker.url()});
      // A refused update may still have been committed, when the refusal came after the commit.
      std::int64_t sent = 0, found = 0, extra = 0, gap = 0;
      for (std::size_t i = 0; i < clients.size(); ++i) {
        sent += acknowledged[i];
        gap += refused[i];
        // With 100 acknowledged, 4 refused and 102 added, found grows by 100, extra by 2 and gap
        // by 4. With only 98 added, found grows by 98 and falls short of sent by the two lost
        // coins.
        const std::int64_t added = checking[i]->Coins() - before[i];
        found += std::min(added, acknowledged[i]);
        extra += std::max<std::int64_t>(0, added - acknowledged[i]);
      }
      fmt::print("| {} | {} | {} | {} | {} | {} |\n", fault, sent, found, gap, extra,
                 BoardsAgree() ? "yes" : "no");
    }
  }

  // Redis's order of "Coins" against the database's, for every tenth position of the first 10,000.
  bool BoardsAgree() {
    stores::Postgres database{postgres_};
    stores::Redis redis{redis_};
    // The boards may trail the database, so a mismatch is tried again with both sides read afresh,
    // up to 100 times with 0.1 s between.
    for (int wait = 0; wait < 100; ++wait) {
      const auto ordered = database.Query(
          "SELECT player FROM statistics WHERE name = 'Coins' ORDER BY value DESC, reached"
          " LIMIT 10000");
      // ZRANGE runs from the lowest score up and includes both ends, so this is 10,000 members. It
      // can match the query's descending order only if the board's scores put the best player
      // lowest.
      const auto placed = redis.Command({"ZRANGE", "zevor:board:Coins:everyone", "0", "9999"}).list;
      bool agree = true;
      for (std::size_t position = 0; ordered->executeStep(); ++position) {
        // Skipped rows are still stepped over by the loop condition, which keeps position and
        // database row together.
        if (position % 10 != 0) continue;
        const std::string_view member = position < placed.size() ? placed[position].text : "";
        // The text after the member's first 17 characters is compared with the player's key.
        agree = agree && member.substr(17) == ordered->getColumn(0).getString();
      }
      if (agree) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds{100});
    }
    return false;
  }

  static double Seconds(Clock::time_point since) {
    return std::chrono::duration<double>(Clock::now() - since).count();
  }

  Options options_;
  std::string program_;
  fs::path folder_;
  std::string postgres_, redis_;
  std::vector<Row> rows_;
};

}  // namespace
}  // namespace bench

// A million players on the service over PostgreSQL and Redis with 1, 2 and 4 processes, beside the
// embedded service, and the same under faults. Starts its own stores in the build folder.
int main(int argc, char** argv) {
  using namespace bench;
  Options options;
  CLI::App command{"The service over PostgreSQL and Redis beside the embedded one, in one run.",
                   "zevor-stores-bench"};
  command.add_option("--players", options.players)->check(CLI::PositiveNumber);
  command.add_option("--clients", options.clients)->check(CLI::PositiveNumber);
  command.add_option("--seconds", options.seconds, "Of each run")->check(CLI::PositiveNumber);
  // Zero or less is accepted and makes the paced run as fast as the saturated one, since Play
  // sleeps only for a positive pace.
  command.add_option("--pace", options.pace, "Seconds between a client's rounds, paced");
  command.add_option("--processes", options.processes);
  // The leading "!" makes the flag store false, so faults stay on unless it is given.
  command.add_flag("!--no-faults", options.faults, "Leave out the fault runs");
  CLI11_PARSE(command, argc, argv);
  // Writing to a connection whose service was killed then returns an error instead of ending the
  // benchmark. Ignored signals stay ignored through fork and execv, so the services start out this
  // way too, with their output pipe closed after the first line.
  signal(SIGPIPE, SIG_IGN);
  const fs::path folder = fs::path{ZEVOR_BINARY_DIR} / "stores-bench";
  Bench{options, fmt::format("{}/zevor-services", ZEVOR_BINARY_DIR), folder}.Measure();
  return EXIT_SUCCESS;
}
