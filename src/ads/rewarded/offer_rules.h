#pragma once

#include <array>
#include <cstddef>

// The arithmetic of the video offers: what each pays, how a failed load is retried, and the series
// of the packs offer.
namespace rewarded {

inline constexpr double kLobbyVideo = 30'000;
inline constexpr double kMachineVideo = 250'000;
// The result window's video pays twice the result, on top of the result itself, which is paid.
inline constexpr double kResultTimes = 2;
constexpr double DoubledResult(double result) { return kResultTimes * result; }

// Seconds from a watch press to the attempt, and between the videos of a series.
inline constexpr double kWatchDelay = 4.2;
inline constexpr double kNextVideoDelay = 3.5;
inline constexpr double kFlyerSeconds = 3.5;

// The pause before loading again after `failures` failed loads in a row: none after the first,
// then doubling from 2 s up to a minute.
inline constexpr double kFirstRetryPause = 2;
inline constexpr double kLongestRetryPause = 60;
double RetryPause(int failures);

// The three packs of the packs offer, in the order of their buttons.
enum class Pack : std::size_t { Small, Large, Series };
inline constexpr std::array<double, 3> kPackValues{100'000, 500'000, 1'000'000};
constexpr double PackValueOf(Pack pack) { return kPackValues[static_cast<std::size_t>(pack)]; }
// Videos that pay in one series: three counted ones, and the last, which ends it.
inline constexpr int kCountedVideos = 3;
inline constexpr int kSeriesVideos = kCountedVideos + 1;
inline constexpr double kSeriesTotal = kSeriesVideos * kPackValues.back();

// What follows a credited video of the packs offer.
enum class Next {
  Nothing,
  Video,      // another video of the series, shown by itself
  LastVideo,  // the last one: the series' marks are cleared, and it pays as a plain pack
};

// The pack chosen and how far its series has come. A series whose video could not be shown stays
// marked as running, so that pressing the series again goes on where it stopped.
struct PackSeries {
  double PackValue = 0;
  bool MegaAdsActivated = false;  // the series runs
  int adLoopCount = 0;            // its videos credited so far, up to kCountedVideos

  // A press of a pack's button. A single pack ends a series that could not go on, so that it pays
  // its own amount and nothing of it counts toward a later series.
  void Choose(Pack pack);
  // What the video that is shown now pays.
  double Credit() const { return MegaAdsActivated ? kPackValues.back() : PackValue; }
  // Counts a credited video.
  Next AfterCredit();
  void Clear() { *this = {}; }
  // Of kSeriesVideos, the one to be shown next while a series runs (1 to 4), else 0.
  int NextVideoNumber() const { return MegaAdsActivated ? adLoopCount + 1 : 0; }
};

}  // namespace rewarded
