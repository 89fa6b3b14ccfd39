/*
 * Drives the panel from the player's login: it asks the online manager to log in or out, then
 * fills in the name, picture and board as each arrives. LogInOrOut starts the login and LoginDone
 * starts separate waits on the manager's fields, which OnlineAccount sets from its answers.
 * OnFrame swaps the guest and member buttons and, once the backend login holds, loads the first
 * board and starts the refreshes. The stored guest choice is copied into GuestLogGateONOFf, which
 * the buttons follow.
 */
#include "online/sample_scene.h"

#include "core/ad_context.h"
#include "core/keys.h"
#include "engine/engine.h"
#include "online/facebook_and_playfab_manager.h"
#include "platform/audio_output.h"
#include "platform/device_services.h"
#include "platform/settings.h"

namespace {

constexpr double kLoginSettles = 2;  // seconds

}  // namespace

FacebookAndPlayFabManager& SampleScene::manager() const {
  return FacebookAndPlayFabManager::Instance(game());
}

void SampleScene::OnStart() {
  // Called for its effect: it makes the manager if none is there yet, for a guest too.
  manager();
  GuestLogGateONOFf = store().Get(keys::kLogINMethGustTr);
  if (GuestLogGateONOFf == 0 && logsInAtStart) LogInOrOut(/*mayLogOut=*/false);
  // The switch shows the sound as the player left it: muted in one scene, it stays muted and says
  // so in the next.
  const bool soundOn = store().Get(keys::kSoundsGateMain) != 0;
  SetShown(SoundsOnButn, soundOn);
  SetShown(SoundsOffButn, !soundOn);
}

void SampleScene::FacebookLogin() { LogInOrOut(/*mayLogOut=*/true); }

void SampleScene::OpenFbLogPanelSet() {
  Hide(ButnCoverFbDialogPanelSet);
  Show(FbDialogPanelSet);
}

// The panel's button logs out a player who is logged in; a scene that starts only logs in.
void SampleScene::LogInOrOut(bool mayLogOut) {
  GuestLogGateONOFf = store().Get(keys::kLogINMethGustTr);
  Show(ButnCoverFbDialogPanelSet);
  FacebookAndPlayFabManager& online = manager();
  if (online.playFabTitleId.empty()) {
    log().Error("PlayFab Title Id is null.");
    return;
  }
  if (online.IsLoggedOnFacebook) {
    // A scene that starts while the player is already logged in only fills its panel.
    if (!mayLogOut) return LoginDone();
    Show(PLeaseWaitObjc, ButnCoverFbDialogPanelSet);
    online.LogOutFacebook();
    ShowPicture(profilePicture, _defaultFacebookSprite);
    SetText(userName, "Your name");
    SetText(loginButtonText, "LOGIN");
    board.ClearLeaderboard();
    Hide(leaderboardPanel, PLeaseWaitObjc, ButnCoverFbDialogPanelSet);
    return;
  }
  // The manager is kept across scenes, so its answer can come after this panel is gone.
  const Ref<SampleScene> self = this;
  online.LogOnFacebook(
      [self](const SocialResult*) {
        if (self) self->LoginDone();
      },
      // A login that failed or was given up leaves the panel as it was before.
      [self](const SocialResult*) {
        if (self) Hide(self->ButnCoverFbDialogPanelSet, self->PLeaseWaitObjc);
      });
}

// The backend login, name and picture come in no fixed order, so each has its own wait and none
// holds up another.
void SampleScene::LoginDone() {
  Restart(&SampleScene::OpenToStart);
  Run(WaitForPlayFabLoginCoroutine());
  Run(WaitForUserNameCoroutine());
  Run(WaitForProfilePictureCoroutine());
}

StepSequence SampleScene::OpenToStart() {
  store().Set(keys::kFBLoggedFirstTimeGate, 1);
  Hide(LogGOnButtonTwo);
  Show(PLeaseWaitObjc);
  Hide(FbDialogPanelSet);
  co_await Seconds{kLoginSettles};
  // Guest play ends here, after the pause: both the stored choice and this panel's copy go to 0,
  // and the next OnFrame swaps the buttons.
  store().Set(keys::kLogINMethGustTr, 0);
  GuestLogGateONOFf = 0;
  if (LogGOnButton) {
    Show(LogGOnButton);
    Hide(PLeaseWaitObjc);
  }
  Hide(ButnCoverFbDialogPanelSet);
}

StepSequence SampleScene::WaitForPlayFabLoginCoroutine() {
  co_await Until([&] { return manager().IsLoggedOnPlayFab; });
  // The filter is read after the wait, so a tab chosen meanwhile counts.
  GetLeaderboard("Test", Friends(), 0);
}

StepSequence SampleScene::WaitForUserNameCoroutine() {
  co_await Until([&] { return !manager().FacebookUserName.empty(); });
  SetText(userName, ShortName(manager().FacebookUserName, 16));
  SetText(loginButtonText, "LOGOUT");
}

StepSequence SampleScene::WaitForProfilePictureCoroutine() {
  co_await Until([&] { return manager().FacebookUserPictureSprite.has_value(); });
  ShowPicture(profilePicture, *manager().FacebookUserPictureSprite);
}

void SampleScene::OnFrame() {
  const bool guest = GuestLogGateONOFf == 1;
  if (guest || LogInFBButn_InGame) {
    SetShown(LogInFBButn_InGame, guest);
    SetShown(ShareButn_InGame, !guest);
  }
  if (!manager().IsLoggedOnPlayFab) return;
  // Loads the board once, in the first frame that finds a backend login.
  if (StartingSetUpGate == 1) {
    StartingSetUpGate = 0;
    OnFilterChanged();
  }
  if (!RankBoxChangingGateTwo) return;
  // Going from 1 to 2 keeps updateCoroutine from being restarted in every frame while the box is
  // shown; hiding the box sets 1 again.
  if (IsShown(RankBoxChangingGateTwo) && UpdateFuncGate == 1) {
    UpdateFuncGate = 2;
    Restart(&SampleScene::updateCoroutine);
  } else if (!IsShown(RankBoxChangingGateTwo)) {
    UpdateFuncGate = 1;
  }
}

void SampleScene::SetSound(bool on) {
  store().Set(keys::kSoundsGateMain, on ? 1 : 0);
  SetShown(SoundsOnButn, on);
  SetShown(SoundsOffButn, !on);
  platform().audio.SetListenerVolume(on ? 1 : 0);
}

void SampleScene::privacyPlolicyWebedFunc() {
  platform().device.OpenUrl(platform().settings.serviceUrl + platform().settings.privacyPage);
}

void SampleScene::FacebookShare() {
  NoteAdContext(store(), AdContext::SocialShare);
  manager().ShareOnFacebook(nullptr, nullptr);
}

// A guest is offered the social login; a member invites friends.
void SampleScene::FacebookInvite() {
  if (GuestLogGateONOFf == 1) {
    OpenFbLogPanelSet();
  } else {
    manager().GetFriendsPlayingThisGame();
  }
}
