// Hands the game's two service clients answers of any status and body, as a broken or hostile
// service could send them, and goes on into the game's code that uses them: the online manager's
// fetch of a picture by its address; and the same to the daily reward's page. Every call must end
// in exactly one of its callbacks, nothing may crash or throw past the client, whatever the game
// asks for it asks of the service, and nothing the service said reaches the log unprintable.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "engine/engine.h"
#include "host/online/service_backend.h"
#include "host/online/service_social.h"
#include "lab/headless.h"
#include "online/facebook_and_playfab_manager_two.h"
#include "shell/rewards/daily_rewards.h"
#include "support/fakes.h"

namespace {

constexpr std::string_view kServiceUrl = "http://service.invalid";

// Answers the first `cannedAnswers` requests with `canned` and every later one with `reply`.
class ScriptedHttp : public HttpClient {
 public:
  std::shared_ptr<const HttpReply> Get(const std::string& url) override {
    Check(url);
    return Next();
  }
  std::shared_ptr<const HttpReply> PostJson(const std::string& url, const std::string&,
                                            const std::string&) override {
    Check(url);
    return Next();
  }

  HttpReply canned, reply;
  int cannedAnswers = 0;

 private:
  // The service's address, then a path: anything else would be another host's.
  static void Check(const std::string& url) {
    if (!url.starts_with(std::string{kServiceUrl} + "/")) {
      std::fprintf(stderr, "a request for %s\n", url.c_str());
      std::abort();
    }
  }
  std::shared_ptr<const HttpReply> Next() {
    return std::make_shared<HttpReply>(cannedAnswers-- > 0 ? canned : reply);
  }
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

constexpr int kCalls = 13;
// A social login that is refused waits for the player to try another name, or to give up.
constexpr int kSocialLogin = 8;
// A picture by its address, asked for and fetched by the online manager.
constexpr int kPictureByAddress = 11;
// The daily reward's hour: a plain page, with no callback to end.
constexpr int kRewardHour = 12;

struct Field {
  Settings settings{.serviceUrl = std::string{kServiceUrl}};
  ScriptedHttp http;
  HeadlessDevice device;
  PreferenceStore store;
  ServiceBackend backend{http, settings, device};
  ServiceSocial social{http, settings, device, store};
  RecordedAudio audio;
  SteppedClock clock;
  ScriptedRandom random;
  RecordedLog log;
  AnyPictures pictures;
  BlockFonts fonts;
  Platform platform{settings, store,  audio,    clock, random,   log,
                    http,     device, pictures, fonts, &backend, &social};
  Ref<FacebookAndPlayFabManagerTwo> manager;
  SceneCatalog catalog{
      .first = "Fuzz",
      .builders = {{"Fuzz",
                    [this](Ref<Object> root) {
                      manager = root->AddChild("Manager")->Add<FacebookAndPlayFabManagerTwo>();
                    }},
                   {"Daily", [](Ref<Object> root) {
                      root->AddChild("Daily")->Add<Pellwick::DailyRewardsMain>();
                    }}}};
  std::unique_ptr<Game> game;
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
      case kSocialLogin:
        store.Set(Key<std::string>{"SocialName"}, "Fuzzy");
        return social.LoginWithReadPermissions({}, Answered());
      case kPictureByAddress:
        return FetchPicture();
      case kRewardHour:
        return Open("Daily");
      default:
        LogInSoundly();
        return social.GraphGet(call % 2 ? "/me" : "/me/picture", Answered());
    }
  }

  // As the all-time board does for each row: the address first, then the picture at it.
  void Open(const char* scene) {
    game = std::make_unique<Game>(platform, catalog);
    game->scenes().Load(scene);
    game->Step(0);
  }

  void FetchPicture() {
    LogInSoundly();
    Open("Fuzz");
    manager->GetFacebookUserPictureFromUrl(
        "me", 100, 100,
        [this](const SocialResult& result) {
          manager->Run(manager->GetTextureFromGraphResult(
              result, [this](const PictureTexture&) { ++endings; }));
        },
        Answered());
  }

  void LogInSoundly() {
    http.canned = ReplyOf(200, R"({"user_id":"u1","token":"t"})");
    http.cannedAnswers = 1;
    store.Set(Key<std::string>{"SocialName"}, "Fuzzy");
    social.LoginWithReadPermissions({}, [](const SocialResult&) {});
    for (int frame = 0; frame < 3; ++frame) social.Update();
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
  for (int frame = 0; frame < 6; ++frame) {
    field.backend.Update();
    field.social.Update();
    if (field.game) field.game->Step(1.f / 60);
  }
  const bool mayEndNever = call == kSocialLogin || call == kRewardHour;
  if (field.endings > 1 || (field.endings == 0 && !mayEndNever)) {
    std::fprintf(stderr, "the call ended %d times\n", field.endings);
    std::abort();
  }
  // Line breaks are the log's own: a report of a failure is several lines.
  for (const std::string& line : field.log.lines) {
    if (std::ranges::any_of(line, [](char c) {
          return (c >= 0 && c < 0x20 && c != '\r' && c != '\n') || c == 0x7f;
        })) {
      std::fprintf(stderr, "an unprintable log line: %s\n", line.c_str());
      std::abort();
    }
  }
  return 0;
}
