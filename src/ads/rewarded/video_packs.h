#pragma once

#include "ads/rewarded/offer_rules.h"
#include "ads/rewarded/rewarded_offer.h"

// The offer of three packs: two pay once for one video, the third starts a series of videos that
// follow each other by themselves, each paying the series' amount.
class RewardsVideoAdsFever : public RewardedOffer {
 public:
  Ref<Object> MainAdsPanel;    // the offer
  Ref<Object> NxtAdLoadPanel;  // shown while the next video of a series is on its way
  Ref<Text> nextVideoText;     // which video of the series that is
  Ref<Object> Coinsflyer;      // coins flying to the balance after a credit

  void WatchRewardAdFuncOne() { Choose(rewarded::Pack::Small); }
  void WatchRewardAdFuncTwo() { Choose(rewarded::Pack::Large); }
  void WatchRewardAdFuncTree() { Choose(rewarded::Pack::Series); }
  void OPenFuncVideoAdsSerisFunc();
  void CLoseFuncVideoAdsSerisFunc();

  bool Busy() const override;
  const rewarded::PackSeries& series() const { return series_; }

 protected:
  std::string DefaultUnit() const override;
  double Credit() override { return series_.Credit(); }
  std::string_view reason() const override { return "video pack"; }
  void Credited(double amount) override;
  void NotWatched() override;

 private:
  void Choose(rewarded::Pack pack);
  // Clears the series and whatever is on its way.
  void Reset();
  void ExpectNextVideo(int number);
  StepSequence NextVideoDelay();
  StepSequence FlyerDelay();

  rewarded::PackSeries series_;
};
