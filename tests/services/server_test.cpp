/*
 * Speaks raw HTTP to a running Server over loopback, so that requests can be slow, cut short,
 * oversized or contradictory. A Socket picks the address it calls from, which lets one computer
 * play many callers against limits that are counted by address. The fixture's server gives a
 * request one second; some tests replace it with one that has other options, over the same
 * service. Answers are mostly judged by their status alone.
 */
#include "services/server.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <nlohmann/json.hpp>
#include <thread>

#include "lab/headless.h"

namespace {

using Json = nlohmann::json;
using namespace std::chrono_literals;
using Steady = std::chrono::steady_clock;

// A raw connection from a loopback address of its own choice, as a hostile caller would make.
class Socket {
 public:
  // The first bind, with port zero, fixes the address that the call comes from and leaves its port
  // to the system. The same structure is then refilled with the server's port and address for the
  // connect.
  Socket(int port, const std::string& from = "127.0.0.1")
      : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET};
    inet_pton(AF_INET, from.c_str(), &address.sin_addr);
    bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    connected_ = connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  }
  ~Socket() { close(socket_); }
  // A copy would close the same descriptor a second time.
  Socket(const Socket&) = delete;

  bool connected() const { return connected_; }
  bool Send(std::string_view bytes) {
    // The server may have hung up already; without MSG_NOSIGNAL the write would then raise SIGPIPE
    // and end the whole test program. A partial send counts as a failure too.
    return send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL) ==
           static_cast<ssize_t>(bytes.size());
  }
  // Whatever comes within `patience`, up to the end.
  std::string Receive(std::chrono::milliseconds patience = 3s) {
    std::string received;
    // The end is fixed once, so bytes that trickle in do not extend it. Content-Length is not
    // looked at: a connection that the server leaves open costs the full patience.
    const auto until = Steady::now() + patience;
    for (;;) {
      pollfd polled{socket_, POLLIN, 0};
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(until - Steady::now());
      if (left <= 0ms || poll(&polled, 1, static_cast<int>(left.count())) <= 0) return received;
      char bytes[4096];
      const ssize_t count = recv(socket_, bytes, sizeof bytes, 0);
      if (count <= 0) return received;
      received.append(bytes, static_cast<std::size_t>(count));
    }
  }

 private:
  int socket_;
  bool connected_ = false;
};

int StatusOf(const std::string& answer) {
  // In "HTTP/1.1 408 ..." the code is the three characters from index 9. Silence, or anything that
  // does not start so, gives 0.
  return answer.starts_with("HTTP/1.1 ") ? std::stoi(answer.substr(9, 3)) : 0;
}

// `more` holds whole header lines, each with its own line end, because the blank line that closes
// the head follows directly.
std::string Post(std::string_view path, const std::string& body, const std::string& more = "") {
  return fmt::format("POST {} HTTP/1.1\r\nHost: x\r\nContent-Length: {}\r\n{}\r\n{}", path,
                     body.size(), more, body);
}

class ServerTest : public testing::Test {
 protected:
  int Port() const { return std::stoi(server->url().substr(server->url().rfind(':') + 1)); }
  int Ask(const std::string& request, const std::string& from = "127.0.0.1") {
    Socket socket{Port(), from};
    socket.Send(request);
    return StatusOf(socket.Receive());
  }
  // Joins as a new device and gives its token. The number is padded to sixteen digits, so 1
  // becomes device-0000000000000001; the JSON starts four characters past the start of the blank
  // line.
  std::string LogIn(int device, const std::string& from = "127.0.0.1") {
    Socket socket{Port(), from};
    socket.Send(Post("/backend/login/device", Json{{"title", "orvik-zevor"},
                                                   {"device", fmt::format("device-{:016}", device)},
                                                   {"create", true}}
                                                  .dump()));
    const std::string answer = socket.Receive();
    return Json::parse(answer.substr(answer.find("\r\n\r\n") + 4))["token"];
  }

  SteppedClock clock;
  services::Service service{clock, {}};
  // Optional, so that a test can start another server with other options while the service below
  // it keeps its state. The service is declared first and so outlives the server.
  std::optional<services::Server> server{std::in_place, service,
                                         services::ServerOptions{.requestDeadline = 1s}};
};

// Callers that send a line now and then, and callers that send nothing, hold no worker: the
// service goes on answering others, and each of them is cut off when its request is overdue.
TEST_F(ServerTest, SlowAndSilentCallersLeaveOthersServed) {
  std::vector<std::unique_ptr<Socket>> slow, silent;
  // Every held caller here has a loopback address to itself, so the limit on connections from one
  // address plays no part.
  for (int i = 0; i < 14; ++i) {
    slow.push_back(std::make_unique<Socket>(Port(), fmt::format("127.0.0.{}", 2 + i)));
    slow.back()->Send("GET /ping HTTP/1.1\r\n");
  }
  for (int i = 0; i < 100; ++i) {
    silent.push_back(std::make_unique<Socket>(Port(), fmt::format("127.0.1.{}", 1 + i)));
  }
  const auto start = Steady::now();
  std::chrono::milliseconds slowest{0};
  // Half a second longer than the deadline, so slow requests become overdue while the pings go on.
  // A fresh line every 100 ms would keep an idle timeout from firing; the deadline has to count
  // from the request as a whole.
  while (Steady::now() - start < 1500ms) {
    for (auto& socket : slow) socket->Send("X-A: b\r\n");
    const auto asked = Steady::now();
    ASSERT_EQ(Ask("GET /ping HTTP/1.1\r\nHost: x\r\n\r\n"), 200);
    slowest = std::max(
        slowest, std::chrono::duration_cast<std::chrono::milliseconds>(Steady::now() - asked));
    std::this_thread::sleep_for(100ms);
  }
  EXPECT_LT(slowest, 1000ms);  // the library alone made each wait out the silent ones
  for (auto& socket : slow) EXPECT_EQ(StatusOf(socket->Receive()), 408);
  EXPECT_EQ(StatusOf(silent.front()->Receive()), 408);
}

TEST_F(ServerTest, HeadsAndBodiesAreHeldToTheirLimits) {
  const std::string token = LogIn(1);
  const std::string submit = Json{{"statistic", "Coins"}, {"value", 5}}.dump();
  const std::string bearer = "Authorization: Bearer " + token + "\r\n";
  // Forty lines of 8 or 9 bytes come to 350 bytes, so this case is about their number; the one
  // after it sends a single line of over 9,000.
  std::string manyLines;
  for (int line = 0; line < 40; ++line) manyLines += fmt::format("X-{}: 1\r\n", line);
  // The first case is the plain request that must pass, which shows that the later refusals come
  // from what was changed. The oversized body has 4,097 bytes, one more than 4,096.
  const struct {
    std::string request;
    int status;
  } cases[] = {
      {Post("/backend/statistics/submit", submit, bearer), 200},
      {Post("/backend/statistics/submit", submit, bearer + manyLines), 431},
      {Post("/backend/statistics/submit", submit,
            bearer + "X-Long: " + std::string(9000, 'a') + "\r\n"),
       431},
      {Post("/backend/statistics/submit", std::string(4097, ' '), bearer), 413},
      {"POST /backend/statistics/submit HTTP/1.1\r\nTransfer-Encoding: chunked\r\n" + bearer +
           "\r\n5\r\nhello\r\n0\r\n\r\n",
       411},
      {"POST /backend/statistics HTTP/1.1\r\nContent-Length: 2\r\nContent-Length: 9\r\n" + bearer +
           "\r\n{}",
       400},
      // The body falls short of its length: overdue, and never applied.
      {Post("/backend/statistics/submit", submit, bearer), 408},
  };
  for (auto [request, status] : cases) {
    // Content-Length was written for the whole body, so the server waits for three bytes that do
    // not come. The request is a copy, which is why it can be cut.
    if (status == 408) request.resize(request.size() - 3);
    EXPECT_EQ(Ask(request), status) << request;
  }

  Socket statistics{Port()};
  statistics.Send(Post("/backend/statistics", "{}", bearer));
  const std::string answer = statistics.Receive();
  EXPECT_NE(answer.find(R"({"name":"Coins","value":5})"), std::string::npos) << answer;
}

TEST_F(ServerTest, HeadersWithoutEndAreCutOffSoon) {
  Socket endless{Port()};
  endless.Send("GET /ping HTTP/1.1\r\n");
  std::string lines;
  for (int line = 0; line < 100; ++line) lines += "X-Again: and again\r\n";
  // Goes on in blocks of 2,000 bytes until a send fails because the server has hung up. The count
  // includes bytes that were still in the system's buffers, hence the generous limit; the 50
  // million stop a server that would read for ever.
  std::size_t sent = 0;
  while (sent < 50'000'000 && endless.Send(lines)) sent += lines.size();
  EXPECT_LT(sent, 10'000'000u);
}

TEST_F(ServerTest, OneAddressHoldsOnlySoManyConnections) {
  std::vector<std::unique_ptr<Socket>> held;
  // These send nothing: connections are counted, whether or not a request has come. They stay open
  // until the vector goes at the end of the test.
  for (int i = 0; i < services::ServerOptions{}.connectionsPerAddress; ++i) {
    held.push_back(std::make_unique<Socket>(Port(), "127.0.0.9"));
  }
  EXPECT_EQ(Ask("GET /ping HTTP/1.1\r\n\r\n", "127.0.0.9"), 429);
  EXPECT_EQ(Ask("GET /ping HTTP/1.1\r\n\r\n", "127.0.0.10"), 200);
}

// Behind a proxy each caller is known by the address that the proxy names; newcomers are counted
// by it, and nobody else can name one.
TEST_F(ServerTest, ATrustedProxyNamesTheCaller) {
  server.reset();
  server.emplace(service, services::ServerOptions{.trustedProxy = "127.0.0.5"});
  const auto join = [&](int device, const std::string& from, const std::string& forwarded) {
    return Ask(Post("/backend/login/device",
                    Json{{"title", "orvik-zevor"},
                         {"device", fmt::format("device-{:016}", device)},
                         {"create", true}}
                        .dump(),
                    "X-Forwarded-For: " + forwarded + "\r\n"),
               from);
  };
  const int perHour = services::ServiceOptions{}.newcomersPerHour;
  for (int device = 0; device < perHour; ++device) {
    // The last address in the list is the one that counts. The next check names that address alone
    // and is refused, so the entry before it made no difference.
    ASSERT_EQ(join(device, "127.0.0.5", "203.0.113.9, 198.51.100.4"), 200);
  }
  EXPECT_EQ(join(perHour, "127.0.0.5", "198.51.100.4"), 429);
  EXPECT_EQ(join(perHour, "127.0.0.5", "198.51.100.5"), 200);
  EXPECT_EQ(join(perHour + 1, "127.0.0.6", "198.51.100.5"), 200) << "only the proxy names one";
}

// Pages of the one origin that the service is given may read its answers and ask first; pages of
// any other origin are told nothing that would let the browser show them an answer.
TEST_F(ServerTest, OnlyTheAllowedOriginReadsAcrossOrigins) {
  server.reset();
  server.emplace(service, services::ServerOptions{.allowedOrigin = "http://localhost:8480"});
  const auto answer = [&](const std::string& request) {
    Socket socket{Port()};
    socket.Send(request);
    return socket.Receive();
  };
  // A browser asks like this before a POST that carries an Authorization header or JSON, and sends
  // the POST only if both the origin and those headers are allowed.
  const std::string asked = answer(
      "OPTIONS /backend/statistics HTTP/1.1\r\nHost: x\r\nOrigin: http://localhost:8480\r\n"
      "Access-Control-Request-Method: POST\r\n\r\n");
  EXPECT_EQ(StatusOf(asked), 204);
  EXPECT_NE(asked.find("Access-Control-Allow-Origin: http://localhost:8480"), asked.npos);
  EXPECT_NE(asked.find("Access-Control-Allow-Headers: Authorization, Content-Type"), asked.npos);
  const std::string pinged =
      answer("GET /ping HTTP/1.1\r\nHost: x\r\nOrigin: http://localhost:8480\r\n\r\n");
  EXPECT_EQ(StatusOf(pinged), 200);
  EXPECT_NE(pinged.find("Access-Control-Allow-Origin: http://localhost:8480"), pinged.npos);
  // The status is not checked, since it is the lack of these headers that makes a browser withhold
  // the answer from the page.
  for (const char* stranger :
       {"GET /ping HTTP/1.1\r\nHost: x\r\nOrigin: https://evil.example\r\n\r\n",
        "OPTIONS /ping HTTP/1.1\r\nHost: x\r\nOrigin: https://evil.example\r\n\r\n"}) {
    EXPECT_EQ(answer(stranger).find("Access-Control"), std::string::npos) << stranger;
  }
}

}  // namespace
