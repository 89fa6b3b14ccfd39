#pragma once

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

// Holds the loop to a frame rate. Where the display already does, it never sleeps.
class FramePacer {
 public:
  // Waits until the next frame is due and gives the seconds since the last one.
  float Wait(int framesPerSecond) {
    const Time::duration period = Time::duration{std::chrono::seconds{1}} / framesPerSecond;
    due_ = std::max(due_ + period, Time::now() - period);
    std::this_thread::sleep_until(due_);
    const Time::time_point now = Time::now();
    return std::chrono::duration<float>{now - std::exchange(last_, now)}.count();
  }

 private:
  using Time = std::chrono::steady_clock;

  Time::time_point last_ = Time::now();
  Time::time_point due_;
};
