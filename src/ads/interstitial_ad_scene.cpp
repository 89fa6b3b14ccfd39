#include "ads/interstitial_ad_scene.h"

#include <array>

#include "core/kit/qx_audio_manager.h"
#include "engine/game.h"
#include "platform/settings.h"

namespace QX {
namespace {

constexpr std::string_view kAdViewScene = "AdViewScene";
constexpr std::string_view kLoadingText = "Loading interstitial ad...";
constexpr std::string_view kNotLoadedText = "Ad not loaded. Click load to request an ad.";
constexpr std::string_view kDestroyedText = "InterstitialAdTest was destroyed!";
// The wheel's prizes that make an ad moment.
constexpr std::array<std::string_view, 4> kWheelPrizes{"10,000", "50,000", "150,000", "400,000"};

bool Live(const Ref<Object>& object) { return object && object->live(); }
bool Reads(const Ref<Text>& label, std::string_view text) { return label && label->text() == text; }

}  // namespace

void InterstitialAdScene::OnStart() {
  if (adUnitId.empty()) adUnitId = platform().settings.ads.schedulerUnit;
  ChooseAppId();
  Initialise(appId);
  RequestInterstitial();
}

void InterstitialAdScene::OnFrame() {
  WatchCountdown();
  WatchWheel();
  WatchWinPanels();
}

void InterstitialAdScene::OnDestroy() {
  InterstitialHolder::OnDestroy();
  log().Info(kDestroyedText);
}

void InterstitialAdScene::ChooseAppId() {
  MachinID = store().Get(keys::kJackpotMachnId);
  appId = platform().settings.ads.MachineId(MachinID);
}

void InterstitialAdScene::RequestInterstitial() { Request(); }

void InterstitialAdScene::ReloadAds() {
  ChooseAppId();
  Initialise(appId);
  Request();
}

void InterstitialAdScene::Trigger(AdContext context) {
  NoteAdContext(store(), context);
  ReloadAds();
  Run(OpenRefreshPanel());  // each moment has its own delay
}

void InterstitialAdScene::DoneAdLoadButtonFunc() {
  if (IsLoaded()) {
    ShowNow();
  } else {
    ReloadAds();
  }
  Restart(&InterstitialAdScene::ClosingRefreshPanel);
}

void InterstitialAdScene::GameOver() {
  if (IsLoaded()) return ShowNow();
  Restart(&InterstitialAdScene::ShowInterstitialTwoLate);
}

// An ad that has shown ends the retries, whichever press showed it: else they would show the next
// one unasked.
void InterstitialAdScene::ShowNow() {
  Stop(&InterstitialAdScene::ShowInterstitialTwoLate);
  Stop(&InterstitialAdScene::ShowLater);
  ShowAd();
}

void InterstitialAdScene::ShowInterstitial() {
  SetText(statusLabel, kLoadingText);
  Restart(&InterstitialAdScene::ShowLater);
}

void InterstitialAdScene::ReloadAdsFunc() { Restart(&InterstitialAdScene::ReloadLater); }

void InterstitialAdScene::NextScene() {
  auto leave = [self = Ref<InterstitialAdScene>{this}] {
    if (self && self->game().scenes().Has(kAdViewScene)) {
      self->game().scenes().Load(std::string{kAdViewScene});
    }
  };
  if (door) return door(leave);
  leave();
}

void InterstitialAdScene::WatchCountdown() {
  if (!TimerCOunt) return;
  const ads::MarkOutcome mark = ads::ReadCountdown(TimerCOunt->text(), countdown);
  if (mark.trigger) Trigger(AdContext::CountdownOrWheel);
  if (mark.showBanner) {
    Show(PromoBanner);
    QXAudioManager::SoundPlay(game(), Clip::Banner);
  }
  if (mark.hideBanner) Hide(PromoBanner);
}

void InterstitialAdScene::WatchWheel() {
  if (Reads(WheelWinAMount, "0") && Live(PackWheels)) WheelAdsGAte = 0;  // a new turn
  if (!Live(PackWheels)) return;
  if (Reads(TokensCount, "0") && WheelAdsGAteTokens == 0) {
    WheelAdsGAteTokens = 1;
    Trigger(AdContext::CountdownOrWheel);
  }
  for (const std::string_view prize : kWheelPrizes) {
    if (Reads(WheelWinAMount, prize) && WheelAdsGAte == 0) {
      WheelAdsGAte = 1;
      Trigger(AdContext::CountdownOrWheel);
    }
  }
}

void InterstitialAdScene::WatchWinPanels() {
  struct Watch {
    const Ref<Object>& panel;
    int& gate;
    AdContext context;
  };
  const std::array<Watch, 3> watches{{{MegaWInGAte, WinActvGate, AdContext::BigWin},
                                      {JackpotGate, WinActvGateOne, AdContext::Jackpot},
                                      {FreespinGate, WinActvGateTwo, AdContext::FreeSpins}}};
  if (Live(ReadyGate)) {
    for (const Watch& watch : watches) {
      if (!Live(watch.panel)) watch.gate = 0;
    }
  }
  for (const Watch& watch : watches) {
    if (Live(watch.panel) && watch.gate == 0) {
      watch.gate = 1;
      Trigger(watch.context);
    }
  }
}

StepSequence InterstitialAdScene::OpenRefreshPanel() {
  co_await Seconds{kPanelDelay};
  Show(passingRefreshingPanel);
}

StepSequence InterstitialAdScene::ClosingRefreshPanel() {
  co_await Seconds{kPanelLinger};
  Hide(passingRefreshingPanel);
}

StepSequence InterstitialAdScene::ReloadLater() {
  co_await Seconds{kLoadWait};
  ReloadAds();
}

StepSequence InterstitialAdScene::ShowLater() {
  co_await Seconds{kLoadWait};
  co_await ShowWhenQuiet();
}

// Every 8 s until an ad has shown.
StepSequence InterstitialAdScene::ShowInterstitialTwoLate() {
  ReloadAds();
  co_await Seconds{kLoadWait};
  co_await Seconds{kLoadWait};
  co_await ShowWhenQuiet();
}

// Waits until nothing is under way (a spin, a count, a video the player chose and is waiting
// for), never cutting into what runs. A status line that said "not loaded" after the ad had shown
// would tell the player the opposite of what happened, so it is written only when none has shown.
StepSequence InterstitialAdScene::ShowWhenQuiet() {
  co_await Until{[this] { return !game().FindBusy(); }};
  const bool shown = IsLoaded();
  GameOver();
  if (!shown) SetText(statusLabel, kNotLoadedText);
}

}  // namespace QX
