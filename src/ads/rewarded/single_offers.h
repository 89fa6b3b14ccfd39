#pragma once

#include "ads/rewarded/rewarded_offer.h"

// The lobby's video: a fixed amount.
class RewardsVideoAds : public RewardedOffer {
 public:
  void WatchRewardAdFunc() { Watch(); }

 protected:
  double Credit() override;
  std::string_view reason() const override { return "lobby video"; }
  void Credited(double amount) override;
};

// A machine's video: a fixed amount, which the machine then takes up.
class RewardsGameplayAds : public RewardedOffer {
 public:
  Ref<Object> PurchasedDoneGate;  // the machine scene's balance refresh gate

  void WatchRewardAdFunc() { Watch(); }

 protected:
  double Credit() override;
  std::string_view reason() const override { return "machine video"; }
  void Credited(double amount) override;
};

// The bonus result window's video: twice the result, once for each result.
class RewardAdsForBuffalo : public RewardedOffer {
 public:
  Ref<Object> PurchaseDoneGate;  // the machine scene's balance refresh gate
  Ref<Object> BuffaloPanel;      // the result window, closed once the video has paid

  // A new result is on show: it may be doubled once.
  void NewResult() { doubled_ = false; }
  void WatchRewardAdFunc();
  // The result on show is above 0 and has not been doubled yet.
  bool CanDouble() const;
  // What the video would pay now.
  double Offered() const;

 protected:
  double Credit() override;
  std::string_view reason() const override { return "doubled result video"; }
  void Credited(double amount) override;

 private:
  bool doubled_ = false;
};
