// The README's way of sharing a service: nginx in front of it with HTTPS, the service on loopback
// trusting nginx's word for who each caller is.

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <thread>

#include "lab/headless.h"
#include "services/server.h"

namespace {

using Json = nlohmann::json;

// Binds to port zero, which makes the system pick a free port, and reads the choice back with
// getsockname. The probe is closed so that nginx can listen there.
int FreePort() {
  const int probe = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
  socklen_t size = sizeof address;
  getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size);
  close(probe);
  return ntohs(address.sin_port);
}

class HttpsFront : public testing::Test {
 protected:
  ~HttpsFront() override {
    // The guard matters: nginx_ is -1 until the fork, and kill with -1 would signal every process
    // that this user may signal. SIGQUIT lets nginx finish in order, and the wait keeps its folder
    // in place until it has gone.
    if (nginx_ > 0) {
      kill(nginx_, SIGQUIT);
      waitpid(nginx_, nullptr, 0);
    }
    std::filesystem::remove_all(folder_);
  }

  // False when this computer cannot run the recipe.
  bool Start() {
    std::filesystem::create_directories(folder_);
    const std::string at = folder_.string();
    // The certificate signs itself, so the client can take the same file as its authority. It
    // needs localhost as an alternative name for the host check, and a key without a passphrase
    // because nobody is there to type one.
    const std::string make =
        "cd " + at +
        " && openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=localhost"
        " -addext subjectAltName=DNS:localhost -keyout privkey.pem -out fullchain.pem"
        " >/dev/null 2>&1";
    if (std::system(make.c_str()) != 0 || !std::filesystem::exists("/usr/sbin/nginx")) {
      return false;
    }
    // Doubled braces come out as single ones. With the daemon off, the forked process stays nginx
    // itself, so its id is the one to stop. The forwarded header is set to the address nginx saw,
    // replacing what the caller sent.
    std::ofstream{folder_ / "nginx.conf"} << fmt::format(R"(
daemon off;
pid {0}/nginx.pid;
events {{}}
http {{
  access_log off;
  client_body_temp_path {0}/body;
  proxy_temp_path {0}/proxy;
  server {{
    listen 127.0.0.1:{1} ssl;
    server_name localhost;
    ssl_certificate     {0}/fullchain.pem;
    ssl_certificate_key {0}/privkey.pem;
    location / {{
      proxy_pass {2};
      proxy_set_header X-Forwarded-For $remote_addr;
    }}
  }}
}}
)",
                                                         at, port_, server_.url());
    nginx_ = fork();
    if (nginx_ == 0) {
      execl("/usr/sbin/nginx", "nginx", "-p", at.c_str(), "-e", (at + "/error.log").c_str(), "-c",
            (at + "/nginx.conf").c_str(), nullptr);
      // Reached when execl fails; _exit ends the child without running the test program's exit
      // handlers a second time.
      _exit(127);
    }
    // Waits about ten seconds at most for a ping to pass through nginx to the service. Start
    // returns true even then, and the test's own ping reports the failure.
    for (int wait = 0; wait < 100 && !Client()->Get("/ping"); ++wait) {
      std::this_thread::sleep_for(std::chrono::milliseconds{100});
    }
    return true;
  }

  std::unique_ptr<httplib::SSLClient> Client() {
    auto client = std::make_unique<httplib::SSLClient>("localhost", port_);
    client->set_ca_cert_path((folder_ / "fullchain.pem").c_str());
    client->enable_server_certificate_verification(true);
    return client;
  }

  const std::filesystem::path folder_ =
      std::filesystem::temp_directory_path() / ("zevor-front-" + std::to_string(getpid()));
  SteppedClock clock_;
  services::Service service_{clock_, {}};
  const services::Server server_{service_, {.trustedProxy = "127.0.0.1"}};
  const int port_ = FreePort();
  pid_t nginx_ = -1;
};

TEST_F(HttpsFront, CarriesTheGamesAndNamesEachCaller) {
  if (!Start()) GTEST_SKIP() << "no nginx or openssl here";
  const auto client = Client();
  const auto ping = client->Get("/ping");
  ASSERT_TRUE(ping) << httplib::to_string(ping.error());
  EXPECT_EQ(ping->body, "ok");

  // A caller that names itself otherwise is still the address that nginx saw.
  const int perHour = services::ServiceOptions{}.newcomersPerHour;
  int joined = 0;
  // One device more than the hourly limit, each claiming an address of its own. If those claims
  // reached the service, the newcomers would be spread over many callers and the last would not
  // get 429.
  for (int device = 0; device <= perHour; ++device) {
    const Json login{{"title", "orvik-zevor"},
                     {"device", fmt::format("device-{:016}", device)},
                     {"create", true}};
    const auto answer = client->Post(
        "/backend/login/device", {{"X-Forwarded-For", fmt::format("198.51.100.{}", device % 250)}},
        login.dump(), "application/json");
    ASSERT_TRUE(answer);
    joined += answer->status == 200;
    if (device == perHour) {
      EXPECT_EQ(answer->status, 429);
    }
  }
  EXPECT_EQ(joined, perHour);
}

}  // namespace
