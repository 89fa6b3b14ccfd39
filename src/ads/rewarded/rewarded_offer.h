#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/operation.h"
#include "engine/widgets/text.h"

class RewardedAd;

// Coins for watching a rewarded video. A video is loaded when the scene starts and again after
// every attempt; a watch press waits kWatchDelay, then shows the video and pays at once, or, with
// no video to show, asks for a new one and tells the player why nothing came. A load that fails is
// tried again by itself, at once the first time and then after ever longer pauses.
//
// The members of the family say what they pay and what they show besides.
class RewardedOffer : public Component {
 public:
  std::shared_ptr<RewardedAd> rewardedAd;
  std::string adUnitId;
  Ref<Object> WaitLoadtxtpass;              // shown from the watch press until the attempt
  Ref<Object> noVideoNotice;                // shown when an attempt had no video to show
  Ref<Text> noVideoText;                    // why
  Ref<Text> MainBalancetxt, balancetwotxt;  // balance texts that the credit writes, when bound
  double PassingMainBal = 0, PassingMainBalTwo = 0;  // the balance before and after the credit
  // Raised with the amount that a video paid, once the player is back from it.
  Event<double> paid;

  // Requests a new video at once.
  void MainReloadFunc();

  // A watch press is being answered, or a series of videos runs.
  bool Busy() const override;
  bool waiting() const;
  // A video could be shown now.
  bool ready() const;

 protected:
  void OnStart() override;

  // A watch press: one attempt, kWatchDelay after the last press.
  void Watch();
  // Forgets a watch press whose attempt has not come yet.
  void StopWatch();
  // Shows the video and pays, or answers that there was none. Returns the credit, 0 for none. An
  // offer that has nothing to pay shows no video.
  double UserChoseToWatchAd();

  // The configured unit of the family's single offers.
  virtual std::string DefaultUnit() const;
  // What the video shown now pays, and the ledger's name for it.
  virtual double Credit() = 0;
  virtual std::string_view reason() const = 0;
  // After the credit: the member's own signs of it.
  virtual void Credited(double /*amount*/) {}
  // After an attempt that found no video.
  virtual void NotWatched() {}
  // The player has played the offer to its end.
  void Finished();

 private:
  void Load();
  void LoadFailed(const std::string& message);
  // Answers an attempt that could show no video.
  double NoVideo();
  StepSequence WatchDelay();
  StepSequence AfterVideo(double amount);
  StepSequence RetryLoad(double pause);

  int failures_ = 0;         // failed loads in a row
  std::string lastFailure_;  // the message of the last of them
};
