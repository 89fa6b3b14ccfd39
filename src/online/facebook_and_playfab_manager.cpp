/*
 * Ties the account to the game's scenes: it restores a guest login, drives the tournament and pays
 * the first social login bonus. The waking and starting hooks read the stored flags, and OnFrame
 * then polls for a guest's choice and for the bonus. Each hook does nothing further on an object
 * that is not registered.
 */
#include "online/facebook_and_playfab_manager.h"

#include "core/balance.h"
#include "core/keys.h"
#include "core/number_text.h"
#include "engine/engine.h"

namespace {

constexpr AccountVariant kMain{.logPrefix = "FacebookAndPlayFabManager."};
constexpr double kFlyingCoinsSeconds = 1.6;

}  // namespace

FacebookAndPlayFabManager::FacebookAndPlayFabManager() : MonoSingleton(kMain) {}

void FacebookAndPlayFabManager::OnWake() {
  MonoSingleton::OnWake();
  if (!registered()) return;
  object().KeepAcrossScenes();
  GuestLogGateONOFf = store().Get(keys::kLogINMethGustTr);
  if (GuestLogGateONOFf == 1) LogGuestStartFunc();
  UPdateScoreLiveMain = store().Get(keys::kLiveScoreLoopUpdate);
  StartSocialClient();
}

void FacebookAndPlayFabManager::OnStart() {
  if (!registered()) return;
  // The title id is set before the guest login below, which goes to that title.
  if (backend()) backend()->SetTitleId(playFabTitleId);
  UPdateScoreLiveMain = store().Get(keys::kLiveScoreLoopUpdate);
  GuestLogGateONOFf = store().Get(keys::kLogINMethGustTr);
  if (GuestLogGateONOFf == 1) LogGuestStartFunc();
}

void FacebookAndPlayFabManager::OnFrame() {
  if (!registered()) return;
  TakeUpGuestChoice();
  tournament.Frame();
  PayFirstLoginBonus();
}

void FacebookAndPlayFabManager::LogGuestStartFunc() {
  // Stored so that the next start finds the flag and logs the guest in without asking.
  store().Set(keys::kLogINMethGustTr, 1);
  LoginWithDeviceID(true);
}

void FacebookAndPlayFabManager::GetFriendsPlayingThisGame() {
  if (!IsLoggedOnFacebook || !social()) return;
  social()->SendAppRequest("Come play this great game!",
                           Guarded<const SocialResult&>([this](const SocialResult& result) {
                             log().Info(result.rawText + "RESELTOOOOOOOOOOOOPPSS");
                           }));
}

// Whichever of this and the login screen comes first pays; the second flag stops the other.
void FacebookAndPlayFabManager::PayFirstLoginBonus() {
  if (store().Get(keys::kFBLoggedFirstTimeGate) != 1 ||
      store().Get(keys::kFBLoggedFirstTimeGateTwo) != 0) {
    return;
  }
  // Set before the payment, so the next frame's poll finds it and does not pay again.
  store().Set(keys::kFBLoggedFirstTimeGateTwo, 1);
  const double balance = balance::PayOnce(game(), kFirstLoginBonus, "first social login");
  Show(PurchasedDoneGate, FLyingCoinsCOllectAnim);
  Restart(&FacebookAndPlayFabManager::FlyingCoinsEndingFunc, balance);
}

// The balance is the one right after the payment, handed over by value. It appears 1.6 s later,
// when the flying coins are hidden, so a change made meanwhile is not in it.
StepSequence FacebookAndPlayFabManager::FlyingCoinsEndingFunc(double balance) {
  co_await Seconds{kFlyingCoinsSeconds};
  SetText(coinText, AmountText(balance));
  Hide(FLyingCoinsCOllectAnim);
}
