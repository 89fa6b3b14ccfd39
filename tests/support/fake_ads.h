/*
 * Keeps one shared record for each ad, which the ad's handle writes to and the test drives. Both
 * kinds of handle pass Load and Show to the same two static helpers, which set flags on the
 * record; Finish and Close then move the flags on and raise the handlers stored there. A handler
 * therefore has to be set before the step that raises it. Records stay in the list when their
 * handle is gone, so a test can still inspect them.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ads_client.h"

// An advertising client that does only what the test tells it. A load stays open until the test
// ends it with Finish; showing opens the ad at once, and it stays open until the test closes it.
class FakeAds : public AdsClient {
 public:
  struct Ad {
    std::string unit;
    bool rewarded = false;
    int loads = 0;  // asked for
    bool loading = false, loaded = false, showing = false, destroyed = false;
    int shows = 0;
    InterstitialEvents events;
    RewardedAd::EarnedReward earned;
  };

  void Initialise(const std::string& identifier) override { initialised.push_back(identifier); }
  std::shared_ptr<InterstitialAd> NewInterstitial(const std::string& unit) override {
    auto ad = std::make_shared<Interstitial>(Record(unit, false));
    return ad;
  }
  std::shared_ptr<RewardedAd> NewRewarded(const std::string& unit) override {
    return std::make_shared<Rewarded>(Record(unit, true));
  }
  bool Showing() const override {
    for (const auto& ad : ads) {
      if (ad->showing) return true;
    }
    return false;
  }

  // Ends every open load, raising its event.
  void Finish(bool succeed, const std::string& message = "no network") {
    // Walks a copy of the list, because a handler may make another ad, and adding to the list
    // would break a loop over it.
    for (const auto& ad : std::vector{ads}) {
      if (!ad->loading || ad->destroyed) continue;
      // Cleared before the event, so that a load which the handler starts on this same ad stays
      // open for the next Finish.
      ad->loading = false;
      ad->loaded = succeed;
      if (succeed && ad->events.loaded) ad->events.loaded();
      if (!succeed && ad->events.failedToLoad) ad->events.failedToLoad(message);
    }
  }
  // Closes the ad that shows, earning its reward when it is a video.
  void Close() {
    for (const auto& ad : std::vector{ads}) {
      if (!ad->showing) continue;
      ad->showing = false;
      // The reward comes before the closed event, so a closed handler can already count on it.
      if (ad->rewarded && ad->earned) ad->earned("coins", 1);
      if (ad->events.closed) ad->events.closed();
    }
  }
  // At least one ad must have been made.
  const Ad& last() const { return *ads.back(); }
  int shows() const {
    int total = 0;
    for (const auto& ad : ads) total += ad->shows;
    return total;
  }

  std::vector<std::string> initialised;
  std::vector<std::shared_ptr<Ad>> ads;  // every one made, oldest first

 private:
  std::shared_ptr<Ad> Record(const std::string& unit, bool rewarded) {
    auto ad = std::make_shared<Ad>();
    ad->unit = unit;
    ad->rewarded = rewarded;
    ads.push_back(ad);
    return ad;
  }

  static void Load(Ad& ad) {
    // Counted even after Destroy, though such a load never opens: loads goes up by one, loading
    // stays false and Finish passes the ad by.
    ++ad.loads;
    ad.loading = !ad.destroyed;
    ad.loaded = false;
  }
  static void Show(Ad& ad) {
    if (!ad.loaded || ad.destroyed) return;
    // One load serves one showing. A second Show does nothing until another Load has been finished
    // with success.
    ad.loaded = false;
    ad.showing = true;
    ++ad.shows;
    if (ad.events.opening) ad.events.opening();
  }

  class Interstitial : public InterstitialAd {
   public:
    explicit Interstitial(std::shared_ptr<Ad> ad) : ad_(std::move(ad)) {}
    void SetEvents(InterstitialEvents events) override { ad_->events = std::move(events); }
    void Load(const AdRequest&) override { FakeAds::Load(*ad_); }
    bool IsLoaded() const override { return ad_->loaded && !ad_->destroyed; }
    void Show() override { FakeAds::Show(*ad_); }
    void Destroy() override {
      // An open load ends here without an event, and an ad that shows stops showing without its
      // closed event.
      ad_->destroyed = true;
      ad_->loading = ad_->loaded = ad_->showing = false;
    }

   private:
    std::shared_ptr<Ad> ad_;
  };

  class Rewarded : public RewardedAd {
   public:
    explicit Rewarded(std::shared_ptr<Ad> ad) : ad_(std::move(ad)) {}
    void OnEarnedReward(EarnedReward handler) override { ad_->earned = std::move(handler); }
    void OnLoaded(std::function<void()> handler) override {
      // Stored in the same events as an interstitial's, so Finish need not tell the two kinds
      // apart.
      ad_->events.loaded = std::move(handler);
    }
    void OnFailedToLoad(std::function<void(const std::string&)> handler) override {
      ad_->events.failedToLoad = std::move(handler);
    }
    void Load(const AdRequest&) override { FakeAds::Load(*ad_); }
    bool IsLoaded() const override { return ad_->loaded; }
    void Show() override { FakeAds::Show(*ad_); }

   private:
    std::shared_ptr<Ad> ad_;
  };
};
