#pragma once

#include <functional>
#include <memory>
#include <string>

// What a load asks for. The game asks for nothing in particular.
struct AdRequest {};

// The handlers of one interstitial. Any may be left empty.
struct InterstitialEvents {
  std::function<void()> loaded;
  std::function<void(const std::string& message)> failedToLoad;
  std::function<void()> opening;
  std::function<void()> closed;
  // The player followed the ad out of the game.
  std::function<void()> leavingApplication;
};

// A full-screen ad shown at a pause in play. Made by AdsClient::NewInterstitial.
class InterstitialAd {
 public:
  virtual ~InterstitialAd() = default;
  // Replaces the handlers; they are raised between frames, on the main thread.
  virtual void SetEvents(InterstitialEvents events) = 0;
  // Starts loading; the outcome comes only through the events and IsLoaded.
  virtual void Load(const AdRequest& request) = 0;
  // True when Show would show the ad now.
  virtual bool IsLoaded() const = 0;
  // Shows it full screen, over the game, which is paused and silent until it closes. Does nothing
  // when it is not loaded. An ad is shown once.
  virtual void Show() = 0;
  // Releases it: no handler is raised any more, and a showing ad closes.
  virtual void Destroy() = 0;
};

// A video that earns the viewer a reward. Made by AdsClient::NewRewarded.
class RewardedAd {
 public:
  using EarnedReward = std::function<void(const std::string& type, double amount)>;

  virtual ~RewardedAd() = default;
  // Raised between frames, on the main thread, when the viewer has earned the reward.
  virtual void OnEarnedReward(EarnedReward handler) = 0;
  // Raised in the same way when a load has ended, so that a failed one can be tried again.
  virtual void OnLoaded(std::function<void()> handler) = 0;
  virtual void OnFailedToLoad(std::function<void(const std::string& message)> handler) = 0;
  virtual void Load(const AdRequest& request) = 0;
  virtual bool IsLoaded() const = 0;
  // Like InterstitialAd::Show.
  virtual void Show() = 0;
};

// The advertising client. Nothing blocks. An ad that its holder drops keeps loading or showing to
// its end, and then goes; only Destroy stops it early.
class AdsClient {
 public:
  virtual ~AdsClient() = default;
  // Prepares the client for an application identifier; may be called again at any time.
  virtual void Initialise(const std::string& identifier) = 0;
  virtual std::shared_ptr<InterstitialAd> NewInterstitial(const std::string& unit) = 0;
  virtual std::shared_ptr<RewardedAd> NewRewarded(const std::string& unit) = 0;
  // Whether an ad covers the game now.
  virtual bool Showing() const = 0;
};
