#include "ads/rewarded/single_offers.h"

#include "ads/rewarded/offer_rules.h"
#include "core/keys.h"

double RewardsVideoAds::Credit() { return rewarded::kLobbyVideo; }

void RewardsVideoAds::Credited(double /*amount*/) { Finished(); }

double RewardsGameplayAds::Credit() { return rewarded::kMachineVideo; }

void RewardsGameplayAds::Credited(double /*amount*/) {
  Show(PurchasedDoneGate);
  Finished();
}

double RewardAdsForBuffalo::Offered() const {
  return rewarded::DoubledResult(store().Get(keys::kMultiplierWInFInalResultPAss));
}

bool RewardAdsForBuffalo::CanDouble() const { return !doubled_ && Offered() > 0; }

void RewardAdsForBuffalo::WatchRewardAdFunc() {
  if (CanDouble()) Watch();
}

// Asked again when the video is shown: a result that was doubled meanwhile pays nothing more.
double RewardAdsForBuffalo::Credit() { return CanDouble() ? Offered() : 0; }

void RewardAdsForBuffalo::Credited(double /*amount*/) {
  doubled_ = true;
  Show(PurchaseDoneGate);
  Hide(BuffaloPanel);
  Finished();
}
