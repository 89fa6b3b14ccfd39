// Throws mangled requests at the service, as a client on the network could: any method, path,
// token and body. Every answer must be whole JSON or text with a status below 500.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/clock.h"
#include "services/service.h"

namespace {

class FixedClock : public Clock {
 public:
  UtcTime UtcNow() const override { return std::chrono::sys_days{std::chrono::year{2026} / 3 / 2}; }
  std::chrono::minutes UtcOffset() const override { return std::chrono::minutes{0}; }
};

constexpr std::string_view kPaths[] = {"/backend/login/device",
                                       "/backend/login/social",
                                       "/backend/display-name",
                                       "/backend/statistics/submit",
                                       "/backend/statistics",
                                       "/backend/board",
                                       "/backend/board/friends",
                                       "/backend/function",
                                       "/social/login",
                                       "/social/logout",
                                       "/social/graph",
                                       "/ping",
                                       "/CoupneGate.php",
                                       "/pictures/12",
                                       "/nowhere"};

struct Field {
  FixedClock clock;
  services::Service service{clock, {.randomBytes = services::SeededRandomBytes(1)}};
  std::string backendToken, socialToken;

  Field() {
    const auto login = [&](const char* path, const char* body) {
      const std::string answer = service.Handle({"POST", path, body}).body;
      const auto at = answer.find("\"token\":\"");
      return answer.substr(at + 9, answer.find('"', at + 9) - at - 9);
    };
    socialToken = login("/social/login", R"({"device":"0123456789abcdef0","name":"Fuzzy"})");
    backendToken = login("/backend/login/device",
                         R"({"title":"orvik-zevor","device":"0123456789abcdef0","create":true})");
  }
};

}  // namespace

// The first byte picks the path, the second the method and the token; the rest is the body.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Field field;
  if (size < 2) return 0;
  const std::string_view path = kPaths[data[0] % std::size(kPaths)];
  const std::uint8_t how = data[1];
  const std::string body(reinterpret_cast<const char*>(data + 2), size - 2);
  const std::string token = how % 3 == 0   ? field.backendToken
                            : how % 3 == 1 ? field.socialToken
                                           : body.substr(0, 64);
  const std::string method = how & 0x80 ? "GET" : how & 0x40 ? "PUT" : "POST";
  const services::Response response =
      field.service.Handle({method, std::string{path}, body, token});
  if (response.status >= 500 || response.status < 200) {
    std::fprintf(stderr, "%d for %s %.*s\n", response.status, method.c_str(),
                 static_cast<int>(path.size()), path.data());
    std::abort();
  }
  return 0;
}
