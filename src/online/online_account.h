#pragma once

#include <array>
#include <optional>

#include "engine/widgets/text.h"
#include "online/image_utils.h"
#include "platform/backend_client.h"
#include "platform/engine_log.h"
#include "platform/platform.h"
#include "platform/social_client.h"

// How the two online managers' logins differ: what their log lines begin with, and how loudly they
// report what goes wrong.
struct AccountVariant {
  std::string_view logPrefix;  // "FacebookAndPlayFabManager."
  EngineLog::Level invalidResultLevel = EngineLog::Level::Information;
  EngineLog::Level notLoggedOnLevel = EngineLog::Level::Information;
  bool namesTheUserInItsLog = false;
  bool namesTheStatisticInItsLog = false;
  bool logsPictureAddress = true;
  bool saysWhenMessageIsMissing = false;
};

// The player's online identity: the social login, the backend login that follows it with the
// social token, and the guest login by device. Both online managers are one of these; what they
// add lives in them. Answers arrive between frames; one whose manager is gone is dropped.
class OnlineAccount : public Component {
 public:
  using Callback = std::function<void(const SocialResult*)>;  // no result: already logged in
  using PictureCallback = std::function<void(const PictureTexture&)>;
  using ResultCallback = std::function<void(const SocialResult&)>;

  static constexpr std::array<std::string_view, 3> _permissions{"public_profile", "email",
                                                                "user_friends"};
  static constexpr int PictureWidth = 140, PictureHeight = 140;
  static constexpr std::string_view kTitleId = "orvik-zevor";

  std::string playFabTitleId{kTitleId};
  std::string contentUrl, contentTitle, contentDescription, pictureUrl;  // the shared link

  std::string PlayFabUserId;
  bool IsLoggedOnPlayFab = false;
  bool IsLoggedOnFacebook = false;
  std::string FacebookUserId;    // also the backend's display name
  std::string FacebookUserName;  // empty after a logout
  std::optional<PictureSprite> FacebookUserPictureSprite;
  int GuestLogGateONOFf = 0;

  void LogOnFacebook(Callback successCallback, Callback errorCallback);
  void SetLoggedInfo();
  void LogOnPlayFab();
  void PlayFabLoginSuccessCallback(const std::string& playerId);
  void PlayFabErrorCallback(const BackendError& error);
  void UpdatePlayFabDisplayUserName();
  void LoginWithDeviceID(bool createAccount);
  void LogGuestStartREstartFUnc() { LoginWithDeviceID(true); }
  void LogOutFacebook();
  void GetFacebookUserName(const std::string& id, std::function<void(const SocialResult&)> success,
                           std::function<void(const SocialResult&)> error);
  void GetFacebookUserPicture(const std::string& id, int width, int height,
                              PictureCallback successCallback,
                              std::function<void(const SocialResult&)> errorCallback);
  // The picture's address, for GetTextureFromGraphResult to fetch.
  void GetFacebookUserPictureFromUrl(const std::string& id, int width, int height,
                                     ResultCallback successCallback, ResultCallback errorCallback);
  // Fetches the picture at the address of an answer of GetFacebookUserPictureFromUrl. A download
  // that fails gives a texture with no picture.
  StepSequence GetTextureFromGraphResult(SocialResult result, PictureCallback textureCallback);
  bool ValidateResult(const SocialResult& result);
  void ShareOnFacebook(Callback successCallback, Callback errorCallback);
  // Sends one statistic; the callback runs once the backend took it.
  void UpdateStat(const std::string& statisticName, int value,
                  std::function<void()> successCallback = nullptr);
  void OnErrorShared(const BackendError& error);
  // Asks for a page of a board, of the player's friends or of everyone. A failure is logged, then
  // told to the caller.
  void FetchBoard(const BoardQuery& query, bool friendsOnly,
                  std::function<void(const BoardRows&)> rows,
                  std::function<void()> failureCallback);

  // The pause before the next try of a device login that failed `failures` times in a row.
  static double RetryPause(int failures);
  // No backend login holds, and none is on its way or the last one failed. While the first login
  // of a start is still on its way the service is not known to be away.
  // A player who logged out is not told that the service is away.
  bool ServiceAway() const {
    return !IsLoggedOnPlayFab && !loggedOut_ && (loginsUnderWay_ == 0 || lastLoginFailed_);
  }
  // A backend login is on its way, and none has failed since.
  bool Connecting() const { return !IsLoggedOnPlayFab && loginsUnderWay_ > 0 && !lastLoginFailed_; }
  // A manager made before the player chose guest play (the login screen makes one) read
  // "LogINMethGustTr" as 0 in its hooks; it logs in with the device once the choice is stored.
  // Called every frame.
  void TakeUpGuestChoice();

 protected:
  explicit OnlineAccount(AccountVariant variant) : variant_(variant) {}

  // After the social name is known, and after the backend login's picture came.
  virtual void OnOwnName() {}
  virtual void OnOwnPicture() {}

  void StartSocialClient();
  // Logs a line under the manager's prefix.
  void Log(EngineLog::Level level, std::string_view line) const;
  BackendClient* backend() const { return platform().backend; }
  SocialClient* social() const { return platform().social; }
  // Wraps an answer so that it is dropped once this manager is gone.
  template <class... Args, class Function>
  std::function<void(Args...)> Guarded(Function function) {
    return [self = Ref<Component>(this), function = std::move(function)](Args... args) {
      if (self) function(args...);
    };
  }
  // A failure that is only logged, by PlayFabErrorCallback.
  BackendClient::Failure LoggedFailure() {
    return Guarded<const BackendError&>([this](auto& error) { PlayFabErrorCallback(error); });
  }

 private:
  StepSequence RetryDeviceLogin(double pause);
  // Counts a backend login that was sent, and its answer.
  void LoginSent() {
    ++loginsUnderWay_;
    loggedOut_ = false;
  }
  void LoginAnswered(bool succeeded);

  AccountVariant variant_;
  int deviceLoginFailures_ = 0;
  bool guestSeen_ = false;  // "LogINMethGustTr" was 1 at the last look
  int loginsUnderWay_ = 0;
  bool lastLoginFailed_ = false;
  bool loggedOut_ = false;  // by the player, since the last login was sent
};
