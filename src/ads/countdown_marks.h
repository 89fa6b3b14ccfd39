#pragma once

#include <string_view>

namespace ads {

// The latches that the countdown's marks set and clear.
struct CountdownGates {
  int TimerGate = 0;   // 1 while a mark has fired and no later mark has re-armed it
  int bannergate = 1;  // 1 while the promotion banner may come up
};

// What a countdown text asks for in this frame.
struct MarkOutcome {
  bool trigger = false;     // an ad moment
  bool showBanner = false;  // bring the banner up, with its sound
  bool hideBanner = false;
};

// Reads one frame's countdown text ("MM:SS") against the marks, updating the gates. A text that is
// no mark changes nothing.
MarkOutcome ReadCountdown(std::string_view text, CountdownGates& gates);

}  // namespace ads
