/*
 * Starts two interstitial controllers alike: the ad unit comes from the settings unless one is
 * already set, and the holder is initialised with it before the first request.
 */
#include "ads/simple_controllers.h"

#include "engine/game.h"
#include "platform/settings.h"

void showads::OnStart() {
  if (adUnitId.empty()) adUnitId = platform().settings.ads.simpleUnit;
  Initialise(adUnitId);
  RequestInterstitial();
}

void showads::GameOver() { ShowAd(); }

void GoogleMobileAdsDemoScript::OnStart() {
  if (adUnitId.empty()) adUnitId = platform().settings.ads.liveDoorUnit;
  Initialise(adUnitId);
  RequestInterstitial();
}

void GoogleMobileAdsDemoScript::ReloadAds() {
  Initialise(adUnitId);
  Request();
}

void GoogleMobileAdsDemoScript::GameOver() {
  if (IsLoaded()) return ShowAd();
  // No ad is ready, so this press only requests one for a later press.
  ReloadAds();
}

void GoogleMobileAdsDemoScript::GoLiveFunc() {
  SceneService& scenes = game().scenes();
  if (scenes.IsLoaded(kLiveScene)) return;
  scenes.LoadAdditive(std::string{kLiveScene});
}
