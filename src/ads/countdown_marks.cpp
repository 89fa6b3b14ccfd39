/*
 * Looks the countdown's text up in a fixed table and turns a hit into a trigger, a banner order,
 * or both. What must outlast a frame lives in the caller's gates, so the same object has to be
 * passed every time. A Rearm mark has to be seen between two Fire marks, or the second stays
 * silent.
 */
#include "ads/countdown_marks.h"

#include <algorithm>
#include <array>

#include "platform/ranges.h"

namespace ads {
namespace {

enum class Gate { Fire, Rearm };
// `WhenFired`: only when the mark fires.
enum class Banner { Keep, On, Off, OnWhenFired, OffWhenFired };

struct Mark {
  std::string_view text;
  Gate gate;
  Banner banner = Banner::Keep;
};

// A mark stays on screen for many frames; the gate makes it fire once.
constexpr std::array<Mark, 18> kMarks{{
    {"30:40", Gate::Fire},
    {"30:30", Gate::Rearm, Banner::On},
    {"28:40", Gate::Fire},
    {"28:20", Gate::Rearm, Banner::Off},
    {"27:20", Gate::Rearm, Banner::Off},
    {"26:42", Gate::Fire},
    {"26:41", Gate::Rearm, Banner::On},
    {"26:40", Gate::Rearm},
    {"26:39", Gate::Rearm},
    {"20:00", Gate::Fire, Banner::OffWhenFired},
    {"19:50", Gate::Rearm},
    {"19:40", Gate::Rearm},
    {"15:00", Gate::Fire, Banner::OnWhenFired},
    {"14:50", Gate::Rearm, Banner::Off},
    {"14:40", Gate::Rearm},
    {"08:00", Gate::Fire},
    {"07:50", Gate::Rearm, Banner::On},
    {"07:40", Gate::Rearm, Banner::Off},
}};

}  // namespace

MarkOutcome ReadCountdown(std::string_view text, CountdownGates& gates) {
  MarkOutcome outcome;
  const auto* mark = rng::find(kMarks, text, &Mark::text);
  if (mark == kMarks.end()) return outcome;
  bool fired = false;
  if (mark->gate == Gate::Rearm) {
    gates.TimerGate = 0;
  } else if (gates.TimerGate == 0) {
    // At "30:40" the first frame finds 0 and fires; later frames find 1, until "30:30" sets it
    // back.
    gates.TimerGate = 1;
    fired = outcome.trigger = true;
  }
  const bool on = mark->banner == Banner::On || (fired && mark->banner == Banner::OnWhenFired);
  const bool off = mark->banner == Banner::Off || (fired && mark->banner == Banner::OffWhenFired);
  // bannergate drops with the first show, so the caller does not start the banner's sound again on
  // each frame of the mark.
  if (on && gates.bannergate == 1) {
    gates.bannergate = 0;
    outcome.showBanner = true;
  }
  if (off) {
    gates.bannergate = 1;
    outcome.hideBanner = true;
  }
  return outcome;
}

}  // namespace ads
