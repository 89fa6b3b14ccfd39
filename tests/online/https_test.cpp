// The game's HTTP client speaks HTTPS and refuses a certificate that no authority vouches for.

#include <gtest/gtest.h>
#include <httplib.h>

#include <cstdlib>
#include <filesystem>
#include <thread>

#include "host/system/curl_http.h"

namespace {

TEST(Https, AServerWhoseCertificateIsNotVouchedForIsRefused) {
  // The process id keeps test runs at the same time out of each other's folder.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("zevor-https-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::string cert = (folder / "cert.pem").string(), key = (folder / "key.pem").string();
  // The certificate signs itself but names the very address that the client calls, so a wrong host
  // name cannot be the reason for the refusal.
  const std::string make =
      "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 -addext "
      "subjectAltName=IP:127.0.0.1 -keyout " +
      key + " -out " + cert + " >/dev/null 2>&1";
  if (std::system(make.c_str()) != 0) GTEST_SKIP() << "no openssl command to make a certificate";

  httplib::SSLServer server{cert.c_str(), key.c_str()};
  server.Get("/ping", [](const httplib::Request&, httplib::Response& answer) {
    answer.set_content("ok", "text/plain");
  });
  // Binding comes before the thread starts, so the port is known for the address below.
  const int port = server.bind_to_any_port("127.0.0.1");
  std::thread serving{[&] { server.listen_after_bind(); }};
  while (!server.is_running()) std::this_thread::yield();

  CurlHttp http;
  const auto reply = http.Get("https://127.0.0.1:" + std::to_string(port) + "/ping");
  // The reply is read after this call, once the request is over.
  http.Finish();
  server.stop();
  serving.join();
  std::filesystem::remove_all(folder);

  // Status 0 means that no HTTP answer came: the connection ended at the certificate.
  EXPECT_EQ(reply->status, 0);
  EXPECT_NE(reply->error.find("certificate"), std::string::npos) << reply->error;
  EXPECT_TRUE(reply->text.empty());
}

}  // namespace
