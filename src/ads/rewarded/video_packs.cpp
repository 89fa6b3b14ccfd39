#include "ads/rewarded/video_packs.h"

#include <fmt/format.h>

#include "engine/game.h"
#include "platform/settings.h"

using rewarded::Next;

std::string RewardsVideoAdsFever::DefaultUnit() const { return platform().settings.ads.packsUnit; }

bool RewardsVideoAdsFever::Busy() const {
  return waiting() || IsRunning(&RewardsVideoAdsFever::NextVideoDelay);
}

void RewardsVideoAdsFever::Choose(rewarded::Pack pack) {
  // The series' next video is already on its way.
  if (IsRunning(&RewardsVideoAdsFever::NextVideoDelay)) return;
  series_.Choose(pack);
  Watch();
}

void RewardsVideoAdsFever::Credited(double /*amount*/) {
  Restart(&RewardsVideoAdsFever::FlyerDelay);
  switch (series_.AfterCredit()) {
    case Next::Nothing:
      Finished();
      break;
    case Next::Video:
      ExpectNextVideo(series_.NextVideoNumber());
      break;
    case Next::LastVideo:
      Hide(WaitLoadtxtpass);
      ExpectNextVideo(rewarded::kSeriesVideos);
      break;
  }
}

void RewardsVideoAdsFever::ExpectNextVideo(int number) {
  SetText(nextVideoText, fmt::format("VIDEO {} OF {}", number, rewarded::kSeriesVideos));
  Show(NxtAdLoadPanel);
  Restart(&RewardsVideoAdsFever::NextVideoDelay);
}

StepSequence RewardsVideoAdsFever::NextVideoDelay() {
  co_await Seconds{rewarded::kNextVideoDelay};
  Hide(NxtAdLoadPanel);
  UserChoseToWatchAd();
}

// The coins fly once the player is back from the video, beneath which the scene stands still.
StepSequence RewardsVideoAdsFever::FlyerDelay() {
  co_await NextFrame{};
  Replay(Coinsflyer);
  co_await Seconds{rewarded::kFlyerSeconds};
  Hide(Coinsflyer);
}

// A series that could not go on stays marked, so that its button goes on where it stopped.
void RewardsVideoAdsFever::NotWatched() { Hide(NxtAdLoadPanel); }

void RewardsVideoAdsFever::Reset() {
  Stop(&RewardsVideoAdsFever::NextVideoDelay);
  StopWatch();
  series_.Clear();
  Hide(NxtAdLoadPanel, WaitLoadtxtpass);
}

void RewardsVideoAdsFever::OPenFuncVideoAdsSerisFunc() {
  Reset();
  Show(MainAdsPanel);
}

void RewardsVideoAdsFever::CLoseFuncVideoAdsSerisFunc() {
  Reset();
  Hide(MainAdsPanel);
}
