/*
 * Works out retry pauses and steps the packs' series from one credited video to the next.
 */
#include "ads/rewarded/offer_rules.h"

#include <algorithm>
#include <cmath>

namespace rewarded {

double RetryPause(int failures) {
  if (failures <= 1) return 0;
  const double pause = kFirstRetryPause * std::exp2(std::min(failures - 2, 16));
  return std::min(pause, kLongestRetryPause);
}

void PackSeries::Choose(Pack pack) {
  if (pack == Pack::Series) {
    MegaAdsActivated = true;
  } else {
    MegaAdsActivated = false;
    adLoopCount = 0;
  }
  PackValue = PackValueOf(pack);
}

Next PackSeries::AfterCredit() {
  if (!MegaAdsActivated) return Next::Nothing;
  // Credits 1 and 2 return Video, the third LastVideo; the fourth finds the flag cleared and
  // returns Nothing.
  if (++adLoopCount < kCountedVideos) return Next::Video;
  MegaAdsActivated = false;
  adLoopCount = 0;
  return Next::LastVideo;
}

}  // namespace rewarded
