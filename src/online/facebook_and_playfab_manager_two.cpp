/*
 * Runs the second online manager's logins, board pages and rank lookup. Waking and starting both
 * begin a guest login when the stored login choice, read at waking, is 1, and each frame lets the
 * base class take up a guest choice. Board requests need a finished backend login. A rank lookup
 * calls a server function, whose answer updates the stored rank and the label of the scene in
 * play.
 */
#include "online/facebook_and_playfab_manager_two.h"

#include <fmt/format.h>

#include "core/keys.h"
#include "core/number_text.h"
#include "engine/engine.h"

namespace {

constexpr AccountVariant kSecond{.logPrefix = "Tavrin.",
                                 .invalidResultLevel = EngineLog::Level::Error,
                                 .notLoggedOnLevel = EngineLog::Level::Error,
                                 .namesTheUserInItsLog = true,
                                 .namesTheStatisticInItsLog = true,
                                 .logsPictureAddress = false,
                                 .saysWhenMessageIsMissing = true};

}  // namespace

FacebookAndPlayFabManagerTwo::FacebookAndPlayFabManagerTwo() : MonoSingletonTwo(kSecond) {}

void FacebookAndPlayFabManagerTwo::OnWake() {
  MonoSingletonTwo::OnWake();
  // An unregistered instance stops here and in the two methods below, so it is not kept across
  // scenes and starts no login.
  if (!registered()) return;
  object().KeepAcrossScenes();
  GuestLogGateONOFf = store().Get(keys::kLogINMethGustTr);
  if (GuestLogGateONOFf == 1) LoginWithDeviceID(true);
  StartSocialClient();
}

void FacebookAndPlayFabManagerTwo::OnStart() {
  if (!registered()) return;
  if (backend()) backend()->SetTitleId(playFabTitleId);
  ShowLogin();
  if (GuestLogGateONOFf == 1) LoginWithDeviceID(true);
}

void FacebookAndPlayFabManagerTwo::OnFrame() {
  if (registered()) TakeUpGuestChoice();
}

void FacebookAndPlayFabManagerTwo::ShowLogin() {
  Show(LogButtonpass);
  Hide(RefreshButtonpass);
}

void FacebookAndPlayFabManagerTwo::GetLeaderboard(
    const std::string& statisticName, bool friendsOnly, int maxResultsCount,
    std::function<void(const BoardRows&)> successCallback, int startPosition,
    std::function<void()> failureCallback) {
  // The early return runs neither callback, so a caller that waits for one must check the login
  // first.
  if (!IsLoggedOnPlayFab || !backend()) {
    Log(EngineLog::Level::Error, "GetLeaderboard => Not logged on PlayFab!");
    return;
  }
  // The answer may come after this call has returned, so the lambda holds copies of the name and
  // the callback.
  FetchBoard(
      {statisticName, maxResultsCount, startPosition}, friendsOnly,
      [=, this](const BoardRows& got) {
        if (successCallback) successCallback(got);
        Log(EngineLog::Level::Information,
            fmt::format("GetLeaderboard => Success! (Statistic '{}', {}, {} items found)",
                        statisticName, friendsOnly ? "Friends" : "Global", got.size()));
      },
      std::move(failureCallback));
}

void FacebookAndPlayFabManagerTwo::StartCloudHelloWorld() {
  if (!backend()) return;
  backend()->RunServerFunction(
      "helloWorldTwo",
      Guarded<const std::string&>([this](const std::string& value) { OnCloudHelloWorld(value); }),
      Guarded<const BackendError&>([this](auto& error) { OnErrorShared(error); }));
}

// An answer without a readable position leaves the rank as it was.
void FacebookAndPlayFabManagerTwo::OnCloudHelloWorld(const std::string& messageValue) {
  const std::optional<int> position = ParseInt(messageValue);
  // The largest int is refused because the addition below would overflow.
  if (!position || *position < 0 || *position == std::numeric_limits<int>::max()) return;
  // The answer counts from 0: "4" is kept as 4 here, while the label shows 5.
  _entriesONE = *position;
  MyRankOriginalPass = *position + 1;
  passingRanktxtTwo = std::to_string(MyRankOriginalPass);
  passingRanktxt = game().scenes().FindByTag("RankM");
  if (passingRanktxt) SetText(passingRanktxt->Get<Text>(), passingRanktxtTwo);
}
