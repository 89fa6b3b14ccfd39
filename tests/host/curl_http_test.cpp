/*
 * Checks that requests which can get no answer still finish, each with an error.
 */
#include "host/system/curl_http.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>

#include "host/scratch_folder.h"

namespace {

TEST(CurlHttp, ASilentServerTimesOutAndAFileIsNeverRead) {
  const int listener = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t length = sizeof address;
  ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), length), 0);
  // Nobody accepts, but the system completes connections to a listening socket by itself, so the
  // client connects and then waits in vain until its 100 ms run out.
  ASSERT_EQ(listen(listener, 4), 0);
  // Binding to port 0 let the system choose a free port; this reads back which.
  getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
  const std::string silent = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
  const ScratchFolder folder;

  CurlHttp http{std::chrono::milliseconds{100}};
  http.Get(silent);  // abandoned
  const std::array replies{http.PostJson(silent, "{}", "token"),
                           http.Get("file://" + folder.Write("secret", "secret").string())};
  http.Finish();
  for (const auto& reply : replies) {
    EXPECT_TRUE(reply->done);
    EXPECT_EQ(reply->text, "");
    EXPECT_NE(reply->error, "");
  }
  close(listener);
}

}  // namespace
