#pragma once

#include "ads/interstitial_holder.h"

// The plainest interstitial controller: it loads one ad when its scene starts and shows it when
// asked, once it has loaded. A failed load is only logged.
class showads : public InterstitialHolder {
 public:
  showads() : InterstitialHolder({.logs = true}) {}

  // Button operation.
  void GameOver();

  void RequestInterstitial() { Request(); }

 protected:
  void OnStart() override;
};

// An interstitial controller that keeps an ad requested, loading again after every failure, and
// holds the door to the live tournament.
class GoogleMobileAdsDemoScript : public InterstitialHolder {
 public:
  static constexpr std::string_view kLiveScene = "Live";

  GoogleMobileAdsDemoScript() : InterstitialHolder({.logs = true, .retries = true}) {}

  // Button operations.
  void GameOver();
  // Lays the tournament over this scene; while it is there, a second press does nothing.
  void GoLiveFunc();

  void RequestInterstitial() { Request(); }
  void ReloadAds();

 protected:
  void OnStart() override;
  void Retry() override { ReloadAds(); }
};
