/*
 * Leads the player from launch to the main menu through three scenes, with one component driving
 * each. The consent scene goes on once a stored flag is set, the next picks the login screen or
 * the offline screen by reachability, and the login screen stores how the player came in before it
 * loads the menu. Scene changes run LoadingSceneRealProgress as a step sequence, and the choices
 * made on the way are kept in the store.
 */
#include "shell/startup/startup_road.h"

#include <fmt/format.h>

#include "core/balance.h"
#include "core/keys.h"
#include "core/number_text.h"
#include "core/scene_loader.h"
#include "core/startup_writes.h"
#include "platform/audio_output.h"
#include "platform/device_services.h"
#include "shell/system/web.h"

namespace {
constexpr double kFirstSocialLoginBonus = 600'000;
}

void ProvacyLoader::OnStart() {
  startup::ShowStoredBalance(game());
  Run(Proceed());
}

StepSequence ProvacyLoader::Proceed() {
  if (store().IsSet(keys::kPrivacyAgrredGate)) {
    co_await Seconds{0.5};
    ChangeScene("PreLoadStarting");
  } else {
    co_await Seconds{3};
    Show(PrivacyPanel);
  }
}

void ProvacyLoader::GoToSceneFunc() {
  // Proceed reads this flag again when it restarts, so it must be set first; otherwise the panel
  // would come back after 3 s instead of the scene changing.
  store().Set(keys::kPrivacyAgrredGate, 1);
  Hide(PrivacyPanel);
  Restart(&ProvacyLoader::Proceed);
}

void ProvacyLoader::OpenWebView() { web::OpenPrivacyPage(game()); }

void ProvacyLoader::ExitFunc() { platform().device.Quit(); }

void ProvacyLoader::ChangeScene(const std::string& sceneName) {
  Run(LoadingSceneRealProgress(game(), sceneName));
}

void PreLoadStarting::OnStart() {
  startup::Launch(game());
  platform().audio.SetListenerVolume(store().Get(keys::kSoundsGateMain) != 0 ? 1 : 0);
  Run(Proceed());
}

StepSequence PreLoadStarting::Proceed() {
  co_await Seconds{2};
  const bool online = platform().device.IsReachable();
  Run(LoadingSceneRealProgress(game(), online ? "GameStarting" : "BuyCoins"));
}

void StartingGame::OnStart() {
  Run(GetText());
  if (startup::FirstRunWithoutPreloader(game())) {
    // Outside such a first run the member keeps its 0, and TestPageLoadingFunc then shows nothing.
    FbLogbuttonLockFirstime = store().Get(keys::kFBLOGbuttonFirstTimeLOck);
  }
  startup::Login(store());
}

void StartingGame::OnFrame() {
  // Checked on each frame, so the button goes away again even if something else shows it while the
  // caption reads this.
  if (passingLogOuttext && passingLogOuttext->text() == "LOGOUT") Hide(ContinueButtonTwo);
}

StepSequence StartingGame::GetText() {
  std::string answer;
  co_await web::Fetch(game(), web::kScript, answer);
  // The answer goes no further than the log; a failed request or text that is no number is logged
  // as 0.
  log().Info(fmt::format("Timer Server HOUR NOW ISSSSSSSSSSS: {}", ParseInt(answer).value_or(0)));
}

void StartingGame::GuestLoginFun() {
  Show(PLeaseWaitObjc, LoadingSet);
  store().Set(keys::kLogINMethGustTr, 1);
  Restart(&StartingGame::OpenToStart);
}

StepSequence StartingGame::OpenToStart() {
  co_await Seconds{2};
  store().Set(keys::kLogINMethGustTr, 1);
  ChangeScene("MainMenu");
}

void StartingGame::TestPageLoadingFunc() {
  if (FbLogbuttonLockFirstime == 1) Show(PLeaseWaitObjc);
}

void StartingGame::GotoMainMenu() {
  // Stores 0 where the guest path stores 1, before the menu loads.
  store().Set(keys::kLogINMethGustTr, 0);
  Show(LoadingSet);
  ChangeScene("MainMenu");
  Hide(ContinueButton, ContinueButtonTwo);
}

void StartingGame::ChangeScene(const std::string& sceneName) {
  SetText(loadingText, "Loading Game...");
  // Both login paths pass here. With the first key set and the second at 0, the second becomes 1
  // and 600,000 is paid; the next call finds 1 and only loads the scene.
  if (store().IsSet(keys::kFBLoggedFirstTimeGate) &&
      store().Get(keys::kFBLoggedFirstTimeGateTwo) == 0) {
    store().Set(keys::kFBLoggedFirstTimeGateTwo, 1);
    balance::PayOnce(game(), kFirstSocialLoginBonus, "first social login");
  }
  Run(LoadingSceneRealProgress(game(), sceneName, loadingProgbar));
}
