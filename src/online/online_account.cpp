/*
 * Carries a player from the social login to the backend login and keeps the resulting ids, name
 * and picture for the managers built on it. LogOnFacebook ends in SetLoggedInfo, which asks for
 * the name and sends the social token to the backend; success there brings the picture and sends
 * the display name. The device login is a separate way in that sets the same IsLoggedOnPlayFab
 * flag and retries with growing pauses. Both kinds of login count themselves through LoginSent and
 * LoginAnswered, which feed ServiceAway and Connecting. UpdateStat and the display name are
 * refused until the flag is set.
 */
#include "online/online_account.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/keys.h"
#include "engine/engine.h"
#include "platform/device_services.h"

namespace {

constexpr double kLongestRetryPause = 60;           // seconds
constexpr std::size_t kLongestLoggedResult = 1000;  // bytes

std::string_view TrueOrFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

void OnlineAccount::Log(EngineLog::Level level, std::string_view line) const {
  log().Write(level, fmt::format("{}{}", variant_.logPrefix, line));
}

void OnlineAccount::StartSocialClient() {
  if (!social()) return;
  Log(EngineLog::Level::Information,
      fmt::format("Awake => FB.IsInitialized: {}", TrueOrFalse(social()->IsInitialized())));
  // ActivateApp waits for the initialization to finish; a client that is already initialized is
  // left alone.
  if (!social()->IsInitialized()) {
    social()->Initialize(Guarded<>([this] { social()->ActivateApp(); }));
  }
}

// The success callback runs once the follow-up requests have been sent, not once they are
// answered: the name, picture and backend login may still be missing then. With no social client
// neither callback runs.
void OnlineAccount::LogOnFacebook(Callback successCallback, Callback errorCallback) {
  if (!social()) return;
  Log(EngineLog::Level::Information,
      fmt::format("LogOnFacebook => FB.IsInitialized: {}", TrueOrFalse(social()->IsInitialized())));
  Log(EngineLog::Level::Information,
      fmt::format("LogOnFacebook => FB.IsLoggedIn: {}", TrueOrFalse(social()->IsLoggedIn())));
  if (social()->IsLoggedIn()) {
    // After a restart nothing else tells whose login this is.
    FacebookUserId = social()->CurrentUserId();
    SetLoggedInfo();
    if (successCallback) successCallback(nullptr);
    return;
  }
  social()->LoginWithReadPermissions(
      _permissions, Guarded<const SocialResult&>([=, this](const SocialResult& result) {
        if (!ValidateResult(result)) {
          if (errorCallback) errorCallback(&result);
          return;
        }
        FacebookUserId = result.Value("user_id");
        Log(EngineLog::Level::Information,
            fmt::format("LogOnFacebook => FB.IsLoggedIn: {}", TrueOrFalse(social()->IsLoggedIn())));
        SetLoggedInfo();
        if (successCallback) successCallback(&result);
      }));
}

void OnlineAccount::SetLoggedInfo() {
  IsLoggedOnFacebook = true;
  GetFacebookUserName(
      "me",
      [this](const SocialResult& result) {
        FacebookUserName = result.Value("name");
        OnOwnName();
      },
      nullptr);
  LogOnPlayFab();
}

void OnlineAccount::LogOnPlayFab() {
  if (IsLoggedOnPlayFab || !backend() || !social()) return;
  LoginSent();
  backend()->LoginWithSocialToken(social()->CurrentAccessToken(), /*createAccount=*/true,
                                  Guarded<const std::string&>([this](const std::string& id) {
                                    LoginAnswered(true);
                                    PlayFabLoginSuccessCallback(id);
                                  }),
                                  Guarded<const BackendError&>([this](const BackendError& error) {
                                    LoginAnswered(false);
                                    PlayFabErrorCallback(error);
                                  }));
}

// With two logins out and one refused, one is still counted but lastLoginFailed_ is set, so
// ServiceAway can already be true and Connecting is not; a later success clears the flag.
void OnlineAccount::LoginAnswered(bool succeeded) {
  loginsUnderWay_ = std::max(loginsUnderWay_ - 1, 0);
  lastLoginFailed_ = !succeeded;
}

// FacebookUserId must be set by now, as it is sent as the display name; LogOnFacebook stores it
// before SetLoggedInfo starts this chain.
void OnlineAccount::PlayFabLoginSuccessCallback(const std::string& playerId) {
  Log(EngineLog::Level::Information, "LogOnPlayFab => Success!");
  IsLoggedOnPlayFab = true;
  PlayFabUserId = playerId;
  GetFacebookUserPicture(
      "me", PictureWidth, PictureHeight,
      [this](const PictureTexture& texture) {
        FacebookUserPictureSprite =
            ImageUtils::CreateSprite(texture, {{0, 0}, {PictureWidth, PictureHeight}}, {0, 0});
        OnOwnPicture();
      },
      nullptr);
  UpdatePlayFabDisplayUserName();
}

void OnlineAccount::UpdatePlayFabDisplayUserName() {
  if (!IsLoggedOnPlayFab) {
    Log(variant_.notLoggedOnLevel, "UpdatePlayFabDisplayUserName => Not logged on PlayFab!");
    return;
  }
  if (!backend()) return;
  backend()->SetDisplayName(
      FacebookUserId, [] {}, LoggedFailure());
}

void OnlineAccount::PlayFabErrorCallback(const BackendError& error) {
  std::string report = fmt::format("PlayFabErrorCallback => {}\r\n", error.message);
  if (error.message.empty() && variant_.saysWhenMessageIsMissing) {
    report = "PlayFabErrorCallback => [No error message from PlayFab]";
  }
  // The texts of one key share a line, as in "key => first | second".
  for (const auto& [key, texts] : error.details) {
    report += fmt::format("{} => {}\r\n", key, fmt::join(texts, " | "));
  }
  Log(EngineLog::Level::Error, report);
}

// The first failure is retried at once, then the pause doubles: 1 second after two failures, 2
// after three, 32 after seven, and 60 from the eighth on, where 64 is cut. The inner min keeps the
// shift small however long the row of failures grows.
double OnlineAccount::RetryPause(int failures) {
  if (failures <= 1) return 0;
  return std::min(kLongestRetryPause, static_cast<double>(1 << std::min(failures - 2, 8)));
}

void OnlineAccount::LoginWithDeviceID(bool createAccount) {
  if (!backend()) return;
  const DeviceServices& device = platform().device;
  Log(EngineLog::Level::Information, "LoginWithDeviceID => Logging in with the device");
  LoginSent();
  backend()->LoginWithDeviceId({.titleId = std::string{kTitleId},
                                .deviceModel = device.DeviceModel(),
                                .operatingSystem = device.OperatingSystemText(),
                                .deviceId = device.DeviceId(),
                                .createAccount = createAccount},
                               Guarded<const std::string&>([this](const std::string&) {
                                 LoginAnswered(true);
                                 // The next failure counts as the first again and is retried
                                 // without a pause.
                                 deviceLoginFailures_ = 0;
                                 IsLoggedOnPlayFab = true;
                               }),
                               Guarded<const BackendError&>([this](const BackendError& error) {
                                 LoginAnswered(false);
                                 PlayFabErrorCallback(error);
                                 // One at a time: the two logins of a start share the pause.
                                 if (!IsRunning(&OnlineAccount::RetryDeviceLogin)) {
                                   // Counted before the pause is worked out, so a first failure
                                   // passes 1 and gets 0.
                                   Restart(&OnlineAccount::RetryDeviceLogin,
                                           RetryPause(++deviceLoginFailures_));
                                 }
                               }));
}

void OnlineAccount::TakeUpGuestChoice() {
  const bool guest = store().Get(keys::kLogINMethGustTr) == 1;
  const bool chosenNow = guest && !guestSeen_;
  // Remembered before the checks below: a choice passed over there is not taken up in a later
  // frame unless the stored value leaves 1 and returns to it.
  guestSeen_ = guest;
  // The hooks' own logins, and their retries, already serve a choice made before them.
  if (!chosenNow || IsLoggedOnPlayFab || loginsUnderWay_ > 0 ||
      IsRunning(&OnlineAccount::RetryDeviceLogin)) {
    return;
  }
  LoginWithDeviceID(true);
}

StepSequence OnlineAccount::RetryDeviceLogin(double pause) {
  if (pause > 0) co_await Seconds{pause};
  // Another login may have succeeded during the pause.
  if (!IsLoggedOnPlayFab) LoginWithDeviceID(true);
}

void OnlineAccount::LogOutFacebook() {
  if (social()) social()->LogOut();
  IsLoggedOnFacebook = false;
  IsLoggedOnPlayFab = false;
  loggedOut_ = true;
  // SampleScene waits for a name that is not empty and a picture that is present, so both have to
  // go here or the next login would show the old player's.
  FacebookUserName.clear();
  FacebookUserPictureSprite.reset();
}

// The result's values never hold a token, so the whole of them can be logged.
bool OnlineAccount::ValidateResult(const SocialResult& result) {
  // Both tests count: a cancelled login with no error text is still not a success.
  if (result.error.empty() && !result.cancelled) return true;
  log().Write(variant_.invalidResultLevel,
              fmt::format("{} is invalid (Cancelled={}, Error={}, JSON={})", result.type,
                          TrueOrFalse(result.cancelled), Printable(result.error),
                          Printable(result.rawText, kLongestLoggedResult)));
  return false;
}

// Without a login, or when the backend refuses, the callback does not run; the caller learns
// nothing beyond the log.
void OnlineAccount::UpdateStat(const std::string& statisticName, int value,
                               std::function<void()> successCallback) {
  if (!IsLoggedOnPlayFab || !backend()) {
    Log(variant_.notLoggedOnLevel, "UpdateStat => Not logged on PlayFab!");
    return;
  }
  backend()->SubmitStatistics(
      {statisticName, value}, Guarded<>([=, this] {
        if (successCallback) successCallback();
        Log(EngineLog::Level::Information,
            variant_.namesTheStatisticInItsLog
                ? fmt::format("UpdateStat => Success! (Statistic '{}', value {})", statisticName,
                              value)
                : std::string{"UpdateStat => Success!"});
      }),
      LoggedFailure());
}

void OnlineAccount::OnErrorShared(const BackendError& error) { log().Info(error.Report()); }

// The caller checks backend() first, as GetLeaderboard does, and passes a rows function that is
// not empty, since it is called untested; failureCallback may be empty. An answer reaches neither
// once the manager is gone.
void OnlineAccount::FetchBoard(const BoardQuery& query, bool friendsOnly,
                               std::function<void(const BoardRows&)> rows,
                               std::function<void()> failureCallback) {
  const auto got = Guarded<const BoardRows&>(std::move(rows));
  const auto failed = Guarded<const BackendError&>([=, this](const BackendError& error) {
    PlayFabErrorCallback(error);
    if (failureCallback) failureCallback();
  });
  if (friendsOnly) {
    backend()->FetchFriendLeaderboard(query, got, failed);
  } else {
    backend()->FetchLeaderboard(query, got, failed);
  }
}
