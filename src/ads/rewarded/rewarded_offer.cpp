#include "ads/rewarded/rewarded_offer.h"

#include <fmt/format.h>

#include "ads/rewarded/offer_rules.h"
#include "core/balance.h"
#include "core/kit/qx_setting.h"
#include "core/ledger.h"
#include "core/number_text.h"
#include "engine/game.h"
#include "platform/ads_client.h"
#include "platform/settings.h"

namespace {

// `failure`: the client's message for the last failed load, if any.
std::string NoVideoReason(const std::string& failure) {
  const std::string why = failure.empty() ? "The video is still on its way" : failure;
  return why + ". Nothing was paid: try again in a moment.";
}

}  // namespace

void RewardedOffer::OnStart() {
  if (adUnitId.empty()) adUnitId = DefaultUnit();
  Hide(WaitLoadtxtpass, noVideoNotice);
  Load();
}

std::string RewardedOffer::DefaultUnit() const { return platform().settings.ads.rewardedUnit; }

void RewardedOffer::MainReloadFunc() { Load(); }

void RewardedOffer::Load() {
  Stop(&RewardedOffer::RetryLoad);
  AdsClient* client = platform().ads;
  if (!client) {
    rewardedAd = nullptr;
    lastFailure_ = "no advertising on this device";
    return;
  }
  // The handlers outlive neither this component nor the video that they were given to.
  const Ref<RewardedOffer> self{this};
  rewardedAd = client->NewRewarded(adUnitId);
  const RewardedAd* video = rewardedAd.get();
  rewardedAd->OnEarnedReward([self](const std::string& type, double amount) {
    if (!self) return;
    self->log().Info(
        fmt::format("HandleRewardedAdRewarded event received for {} {}", PlainText(amount), type));
  });
  rewardedAd->OnLoaded([self, video] {
    if (!self || self->rewardedAd.get() != video) return;
    self->failures_ = 0;
    self->lastFailure_.clear();
  });
  rewardedAd->OnFailedToLoad([self, video](const std::string& message) {
    if (self && self->rewardedAd.get() == video) self->LoadFailed(message);
  });
  rewardedAd->Load(AdRequest{});
}

void RewardedOffer::LoadFailed(const std::string& message) {
  lastFailure_ = message;
  ++failures_;
  log().Info(fmt::format("A rewarded video could not be loaded: {}", message));
  Restart(&RewardedOffer::RetryLoad, rewarded::RetryPause(failures_));
}

StepSequence RewardedOffer::RetryLoad(double pause) {
  if (pause > 0) co_await Seconds{pause};
  // Loading stops and restarts this sequence; the new load runs on outside of it.
  Load();
}

bool RewardedOffer::ready() const { return rewardedAd && rewardedAd->IsLoaded(); }

bool RewardedOffer::waiting() const { return IsRunning(&RewardedOffer::WatchDelay); }

bool RewardedOffer::Busy() const { return waiting(); }

void RewardedOffer::Watch() {
  Hide(noVideoNotice);
  Restart(&RewardedOffer::WatchDelay);
  Replay(WaitLoadtxtpass);  // its animation is as long as the delay
}

void RewardedOffer::StopWatch() {
  Stop(&RewardedOffer::WatchDelay);
  Hide(WaitLoadtxtpass);
}

StepSequence RewardedOffer::WatchDelay() {
  co_await Seconds{rewarded::kWatchDelay};
  UserChoseToWatchAd();
}

double RewardedOffer::UserChoseToWatchAd() {
  Hide(WaitLoadtxtpass);
  if (!ready()) return NoVideo();
  const double amount = Credit();
  if (amount <= 0) {
    Load();
    return 0;
  }
  rewardedAd->Show();
  // The coins come with the video: one that could not be shown pays nothing.
  if (!platform().ads->Showing()) return NoVideo();
  PassingMainBal = balance::Stored(game());
  Ledger& ledger = game().Shared<Ledger>();
  PassingMainBalTwo = balance::Pay(game(), amount, reason(), ledger.Begin(Earning::Kind::Video));
  // A kit machine holds the balance under its ceiling: the cut comes with the credit, not later
  // beneath the video.
  if (game().Instance<QX::QXSetting>() && PassingMainBalTwo > QX::QXSetting::kMostGold) {
    PassingMainBalTwo = QX::QXSetting::Book(game(), 0);
  }
  SetText(MainBalancetxt, AmountText(PassingMainBalTwo));
  SetText(balancetwotxt, AmountText(PassingMainBalTwo));
  Credited(amount);
  Run(AfterVideo(amount));
  Load();
  return amount;
}

// The scene stands still beneath the video, so this goes on once the player has closed it.
StepSequence RewardedOffer::AfterVideo(double amount) {
  co_await NextFrame{};
  paid.Raise(amount);
}

double RewardedOffer::NoVideo() {
  SetText(noVideoText, NoVideoReason(lastFailure_));
  Show(noVideoNotice);
  Load();
  NotWatched();
  return 0;
}

void RewardedOffer::Finished() { game().Shared<Ledger>().Finished(Played::Rewarded); }
