#pragma once

#include <functional>

#include "ads/countdown_marks.h"
#include "ads/interstitial_holder.h"
#include "core/ad_context.h"
#include "engine/widgets/text.h"

namespace QX {

// A machine's ad breaks. It watches the scene every frame for moments at which a break suits the
// player: marks of the time bonus's countdown, the prize wheel's last chip and its larger prizes,
// and the big-win, jackpot and free-spin panels. At each it asks for a fresh ad and, 3 s later,
// offers it on the refresh panel; the ad shows only when the player presses for it.
class InterstitialAdScene : public InterstitialHolder {
 public:
  static constexpr float kPanelDelay = 3;  // seconds from a moment to the refresh panel
  static constexpr float kPanelLinger = 1;
  static constexpr float kLoadWait = 4;  // each half of a retry, and the wait of a delayed show

  InterstitialAdScene() : InterstitialHolder({.retries = true}) {}

  int MachinID = 4;
  std::string appId;

  Ref<Text> TimerCOunt;
  Ref<Object> PromoBanner;
  Ref<Object> PackWheels;
  Ref<Text> WheelWinAMount, TokensCount;
  Ref<Object> MegaWInGAte, JackpotGate, FreespinGate, ReadyGate;
  Ref<Object> passingRefreshingPanel;  // optional
  Ref<Text> statusLabel;
  // Leaves the machine for another scene once that is safe; with none, at once.
  std::function<void(std::function<void()> leave)> door;

  ads::CountdownGates countdown;
  int WheelAdsGAte = 0, WheelAdsGAteTokens = 0;
  int WinActvGate = 0, WinActvGateOne = 0, WinActvGateTwo = 0;

  // Button operations.
  void GameOver();
  void ShowInterstitial();
  void ReloadAdsFunc();
  void DoneAdLoadButtonFunc();
  void NextScene();

  void RequestInterstitial();
  void ReloadAds();
  // An ad moment: notes its context and asks for a fresh ad, offered 3 s later.
  void Trigger(AdContext context);

 protected:
  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;
  void Retry() override { ReloadAds(); }

 private:
  void ChooseAppId();
  void ShowNow();
  void WatchCountdown();
  void WatchWheel();
  void WatchWinPanels();
  StepSequence OpenRefreshPanel();
  StepSequence ClosingRefreshPanel();
  StepSequence ReloadLater();
  StepSequence ShowLater();
  StepSequence ShowInterstitialTwoLate();
  StepSequence ShowWhenQuiet();
};

}  // namespace QX
