// The web service on its own, for games on several machines to share.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <csignal>

#include "host/system/system_clock.h"
#include "services/server.h"
#include "stores/shared_stores.h"

namespace {

struct Endpoint {
  std::string address;
  int port = 0;
};

// "ADDRESS:PORT"; without an address, loopback.
Endpoint ParseEndpoint(const std::string& text) {
  // The last colon divides, so an address with colons of its own stays whole: "::1:8470" gives
  // "::1" and 8470.
  const std::size_t colon = text.rfind(':');
  const std::string address = colon == text.npos ? "" : text.substr(0, colon);
  const char* end = text.data() + text.size();
  std::uint16_t port = 0;
  // Without a colon, npos + 1 wraps to 0 and the whole text is read as the port, so "8470" alone
  // is enough.
  const auto read = std::from_chars(text.data() + (colon + 1), end, port);
  // Reading into 16 bits rejects 70000 as out of range, an empty port fails as no number, and
  // "80x" stops short of the end.
  if (read.ec != std::errc{} || read.ptr != end) {
    throw services::ServiceError(fmt::format("--listen takes ADDRESS:PORT, not \"{}\"", text));
  }
  return {address.empty() ? "127.0.0.1" : address, port};
}

void Serve(const services::ServerOptions& serving, const services::ServiceOptions& options) {
  sigset_t stops;
  sigemptyset(&stops);
  sigaddset(&stops, SIGINT);
  sigaddset(&stops, SIGTERM);
  // Blocked signals stay pending until sigwait takes them; otherwise their default action would
  // end the process without running the destructors.
  pthread_sigmask(SIG_BLOCK, &stops, nullptr);  // before any thread starts, so that all inherit it

  const SystemClock clock;
  services::Service service{clock, options};
  // Declared after the service, so it is destroyed first and never outlives what it refers to.
  const services::Server server{service, serving};
  fmt::print("Listening on {}\n", server.url());
  // Output to a pipe or file is buffered, and the wait below would hold the line back from whoever
  // is reading it.
  std::fflush(stdout);
  int received = 0;
  sigwait(&stops, &received);
}

}  // namespace

// The try spans the whole body, so a bad endpoint or a failure in setting up the stores or the
// server ends as one line on stderr and exit code 1.
int main(int argc, char** argv) try {
  std::string listen = "127.0.0.1:8470", folder, database, boards;
  int connections = 8;
  services::ServerOptions serving;
  services::ServiceOptions options;
  CLI::App app{"Orvik Zevor's web service: logins, statistics and leaderboards"};
  app.add_option("--listen", listen, "ADDRESS:PORT; port 0 takes a free one")
      ->capture_default_str();
  app.add_option("--data", folder, "Folder of the database; without it nothing is kept");
  app.add_option("--gate", options.gate, "The version that games are told is current")
      ->capture_default_str();
  app.add_option("--newcomers-per-hour", options.newcomersPerHour,
                 "Players that one address may create in an hour, and at once")
      ->capture_default_str()
      ->check(CLI::PositiveNumber);
  app.add_option("--proxy", serving.trustedProxy,
                 "The address of a proxy in front, whose X-Forwarded-For names each caller");
  app.add_option("--allow-origin", serving.allowedOrigin,
                 "The origin of a page that may call the service, as the game served for a "
                 "browser: https://example.org or http://localhost:8480");
  int tokenHours = 24;
  app.add_option("--token-hours", tokenHours, "How long a login's token lasts")
      ->capture_default_str()
      ->check(CLI::PositiveNumber);
  auto* databaseOption = app.add_option(
      "--database", database,
      "postgresql://USER@HOST:PORT/NAME: accounts and statistics, shared with other processes");
  app.add_option("--boards", boards, "redis://HOST:PORT: the boards' order, shared likewise")
      ->needs(databaseOption);
  // With the line above, this leaves three valid choices: no storage option, --data alone, or
  // --database and --boards together.
  databaseOption->needs(app.get_option("--boards"))->excludes(app.get_option("--data"));
  app.add_option("--connections", connections,
                 "With --database: requests answered at once, each on connections of its own")
      ->check(CLI::Range(1, 64))
      ->capture_default_str();
  // Returns from main on a parse error or --help, so the code below sees only options that passed
  // their checks.
  CLI11_PARSE(app, argc, argv);
  options.folder = folder;
  options.tokenLifetime = std::chrono::hours{tokenHours};
  if (!database.empty()) {
    options.stores = std::make_shared<stores::SharedStores>(database, boards, connections);
    // One number sets both the stores' connections and the server's workers, so that they match.
    // Without --database, --connections has no effect.
    serving.workers = connections;
  }
  const Endpoint endpoint = ParseEndpoint(listen);
  serving.address = endpoint.address;
  serving.port = endpoint.port;
  Serve(serving, options);
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
