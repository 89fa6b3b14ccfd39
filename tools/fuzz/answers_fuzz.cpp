// Hands the game's two service clients answers of any status and body, as a broken or hostile
// service could send them. Every call must end in exactly one of its callbacks, and nothing may
// crash or throw past the client.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "host/online/service_backend.h"
#include "host/online/service_social.h"

namespace {

// Answers the first `cannedAnswers` requests with `canned` and every later one with `reply`.
class ScriptedHttp : public HttpClient {
 public:
  std::shared_ptr<const HttpReply> Get(const std::string&) override { return Next(); }
  std::shared_ptr<const HttpReply> PostJson(const std::string&, const std::string&,
                                            const std::string&) override {
    return Next();
  }

  HttpReply canned, reply;
  int cannedAnswers = 0;

 private:
  std::shared_ptr<const HttpReply> Next() {
    return std::make_shared<HttpReply>(cannedAnswers-- > 0 ? canned : reply);
  }
};

class Device : public DeviceServices {
 public:
  bool IsReachable() const override { return true; }
  void SetTargetFrameRate(int) override {}
  void SetPortrait() override {}
  void Quit() override {}
  void OpenUrl(const std::string&) override {}
  void ShareText(const std::string&, const std::string&) override {}
  void SetTyping(bool) override {}
  std::string DeviceId() const override { return "0123456789abcdef0"; }
  std::string DeviceModel() const override { return "fuzz"; }
  std::string OperatingSystemText() const override { return "fuzz"; }
};

constexpr int kStatuses[] = {200, 200, 201, 401, 404, 500, 0};

HttpReply ReplyOf(int status, std::string text) {
  const bool fine = status >= 200 && status < 300;
  return {.done = true,
          .status = status,
          .text = std::move(text),
          .error = fine     ? ""
                   : status ? "refused"
                            : "no answer"};
}

constexpr int kCalls = 11;
// A social login that is refused waits for the player to try another name, or to give up.
constexpr int kSocialLogin = 8;

struct Field {
  Settings settings{.serviceUrl = "http://service.invalid"};
  ScriptedHttp http;
  Device device;
  PreferenceStore store;
  ServiceBackend backend{http, settings, device};
  ServiceSocial social{http, settings, device, store};
  int endings = 0;

  BackendClient::Failure Failed() {
    return [this](const BackendError&) { ++endings; };
  }
  template <class... Result>
  BackendClient::Success<Result...> Succeeded() {
    return [this](const Result&...) { ++endings; };
  }
  SocialClient::Callback Answered() {
    return [this](const SocialResult&) { ++endings; };
  }

  // Each call waits for its answer; the social ones arrive a frame later.
  void Make(int call) {
    const BoardQuery query{.statistic = "Coins", .count = 10};
    switch (call) {
      case 0:
        return backend.LoginWithDeviceId({.deviceId = "d"}, Succeeded<std::string>(), Failed());
      case 1:
        return backend.LoginWithSocialToken("t", true, Succeeded<std::string>(), Failed());
      case 2:
        return backend.SetDisplayName("n", Succeeded<>(), Failed());
      case 3:
        return backend.SubmitStatistics({"Coins", 5}, Succeeded<>(), Failed());
      case 4:
        return backend.FetchPlayerStatistics(Succeeded<std::vector<Statistic>>(), Failed());
      case 5:
        return backend.FetchLeaderboard(query, Succeeded<BoardRows>(), Failed());
      case 6:
        return backend.FetchFriendLeaderboard(query, Succeeded<BoardRows>(), Failed());
      case 7:
        return backend.RunServerFunction("f", Succeeded<std::string>(), Failed());
      case kSocialLogin: {
        store.Set(Key<std::string>{"SocialName"}, "Fuzzy");
        return social.LoginWithReadPermissions({}, Answered());
      }
      default: {
        // Logged in by a sound answer first.
        http.canned = ReplyOf(200, R"({"user_id":"u1","token":"t"})");
        http.cannedAnswers = 1;
        store.Set(Key<std::string>{"SocialName"}, "Fuzzy");
        social.LoginWithReadPermissions({}, [](const SocialResult&) {});
        for (int frame = 0; frame < 3; ++frame) social.Update();
        return social.GraphGet(call % 2 ? "/me" : "/me/picture", Answered());
      }
    }
  }
};

}  // namespace

// The first byte picks the call, the second the status; the rest is the body.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  Field field;
  field.http.reply = ReplyOf(kStatuses[data[1] % std::size(kStatuses)],
                             std::string(reinterpret_cast<const char*>(data + 2), size - 2));
  const int call = data[0] % kCalls;
  field.Make(call);
  for (int frame = 0; frame < 4; ++frame) {
    field.backend.Update();
    field.social.Update();
  }
  if (field.endings > 1 || (field.endings == 0 && call != kSocialLogin)) {
    std::fprintf(stderr, "the call ended %d times\n", field.endings);
    std::abort();
  }
  return 0;
}
