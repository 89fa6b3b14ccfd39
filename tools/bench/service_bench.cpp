#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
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

namespace {

using Steady = std::chrono::steady_clock;

// A raw connection from a loopback address of its own, as a hostile caller makes them.
class Socket {
 public:
  Socket(int port, const std::string& from) : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET};
    inet_pton(AF_INET, from.c_str(), &address.sin_addr);
    bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    timeval patience{.tv_sec = 0, .tv_usec = 200'000};
    setsockopt(socket_, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
  }
  ~Socket() { close(socket_); }
  Socket(const Socket&) = delete;

  bool Send(std::string_view bytes) {
    return send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL) ==
           static_cast<ssize_t>(bytes.size());
  }
  // The status of the answer, 0 for none within 5 s.
  int Status() {
    std::string answer;
    char bytes[512];
    pollfd polled{socket_, POLLIN, 0};
    while (answer.size() < 12 && poll(&polled, 1, 5000) > 0) {
      const ssize_t count = recv(socket_, bytes, sizeof bytes, 0);
      if (count <= 0) break;
      answer.append(bytes, static_cast<std::size_t>(count));
    }
    return answer.starts_with("HTTP/1.1 ") && answer.size() >= 12 ? std::stoi(answer.substr(9, 3))
                                                                  : 0;
  }
  // The service has answered, or closed the connection.
  bool Answered() {
    char byte = 0;
    return recv(socket_, &byte, 1, MSG_DONTWAIT | MSG_PEEK) >= 0 || errno != EAGAIN;
  }

 private:
  int socket_;
};

int PortOf(const services::Server& server) {
  return std::stoi(server.url().substr(server.url().rfind(':') + 1));
}

// Milliseconds for each /ping over `seconds`, one every 50 ms; a failed one counts as -1.
std::vector<double> Pings(const services::Server& server, double seconds) {
  std::vector<double> times;
  CurlHttp http{std::chrono::seconds{15}};
  for (const auto end = Steady::now() + std::chrono::duration<double>(seconds);
       Steady::now() < end;) {
    const auto start = Steady::now();
    const auto reply = http.Get(server.url() + "/ping");
    http.Finish();
    times.push_back(reply->error.empty()
                        ? std::chrono::duration<double, std::milli>(Steady::now() - start).count()
                        : -1);
    std::this_thread::sleep_for(std::chrono::milliseconds{50});
  }
  return times;
}

void Report(benchmark::State& state, const char* name, std::vector<double> times) {
  const auto failed = std::ranges::count(times, -1.0);
  std::erase(times, -1.0);
  std::ranges::sort(times);
  state.counters[std::string{name} + "_median_ms"] = times.empty() ? 0 : times[times.size() / 2];
  state.counters[std::string{name} + "_max_ms"] = times.empty() ? 0 : times.back();
  state.counters[std::string{name} + "_failed"] = static_cast<double>(failed);
}

// 14 callers that each send an 8-byte header line every 1.5 s and 100 that send nothing, each from
// an address of its own and connecting again when cut off, beside one that asks for /ping: its
// answers against the same without them, in the same run.
void PingBesideSlowCallers(benchmark::State& state) {
  constexpr int kSlow = 14, kSilent = 100;
  constexpr double kSeconds = 20;
  SystemClock clock;
  services::Service service{clock, {}};
  const services::Server server{service};
  const int port = PortOf(server);
  while (state.KeepRunning()) {
    Report(state, "alone", Pings(server, 5));
    std::atomic<bool> attacking{true};
    std::vector<std::thread> callers;
    for (int i = 0; i < kSlow + kSilent; ++i) {
      callers.emplace_back([&, i] {
        const std::string from =
            i < kSlow ? fmt::format("127.0.0.{}", 2 + i) : fmt::format("127.0.1.{}", i - kSlow + 1);
        while (attacking) {
          Socket socket{port, from};
          const bool slow = i < kSlow;
          if (slow) socket.Send("GET /ping HTTP/1.1\r\n");
          auto next = Steady::now();
          while (attacking && !socket.Answered()) {
            if (slow && Steady::now() >= next) {
              socket.Send("X-a: b\r\n");
              next += std::chrono::milliseconds{1500};
            }
            std::this_thread::sleep_for(std::chrono::milliseconds{50});
          }
        }
      });
    }
    Report(state, "beside", Pings(server, kSeconds));
    attacking = false;
    for (std::thread& caller : callers) caller.join();
  }
}
BENCHMARK(PingBesideSlowCallers)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace

namespace {

double ResidentMegabytes() {
  long pages = 0, resident = 0;
  if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
  }
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// One caller that sends header lines without end, as fast as the service takes them, connecting
// again whenever it is cut off: the service's resident memory before and after. It lasts
// ZEVOR_HEADER_SECONDS (30 by default).
void EndlessHeaders(benchmark::State& state) {
  const char* given = std::getenv("ZEVOR_HEADER_SECONDS");
  const double seconds = given ? std::atof(given) : 30;
  SystemClock clock;
  services::Service service{clock, {}};
  const services::Server server{service};
  std::string lines;
  for (int line = 0; line < 100; ++line) lines += "X-Again: and again\r\n";
  while (state.KeepRunning()) {
    const double before = ResidentMegabytes();
    double sent = 0, connections = 0;
    for (const auto end = Steady::now() + std::chrono::duration<double>(seconds);
         Steady::now() < end;) {
      Socket socket{PortOf(server), "127.0.0.2"};
      ++connections;
      socket.Send("GET /ping HTTP/1.1\r\n");
      while (Steady::now() < end && socket.Send(lines)) sent += static_cast<double>(lines.size());
    }
    std::this_thread::sleep_for(std::chrono::seconds{1});
    state.counters["before_MB"] = before;
    state.counters["after_MB"] = ResidentMegabytes();
    state.counters["grown_MB"] = ResidentMegabytes() - before;
    state.counters["sent_MB"] = sent / (1 << 20);
    state.counters["connections"] = connections;
  }
}
BENCHMARK(EndlessHeaders)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace

namespace {

// 20,000 new devices log in over loopback from one address, one after another, then 100 more from
// 100 other addresses: how many of each were let in.
void NewcomersFromOneAddress(benchmark::State& state) {
  constexpr int kFromOne = 20'000, kFromOthers = 100;
  SystemClock clock;
  services::Service service{clock, {}};
  const services::Server server{service};
  const auto join = [&](int device, const std::string& from) {
    Socket socket{PortOf(server), from};
    const std::string body =
        fmt::format(R"({{"title":"orvik-zevor","device":"device-{:016}","create":true}})", device);
    socket.Send(fmt::format("POST /backend/login/device HTTP/1.1\r\nContent-Length: {}\r\n\r\n{}",
                            body.size(), body));
    return socket.Status();
  };
  while (state.KeepRunning()) {
    int joined = 0, refused = 0, othersJoined = 0;
    for (int device = 0; device < kFromOne; ++device) {
      const int status = join(device, "127.0.0.2");
      joined += status == 200;
      refused += status == 429;
    }
    for (int other = 0; other < kFromOthers; ++other) {
      othersJoined += join(kFromOne + other, fmt::format("127.0.2.{}", other + 1)) == 200;
    }
    state.counters["one_address_joined"] = joined;
    state.counters["one_address_refused"] = refused;
    state.counters["other_addresses_joined"] = othersJoined;
  }
}
BENCHMARK(NewcomersFromOneAddress)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
