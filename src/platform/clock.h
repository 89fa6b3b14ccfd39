#pragma once

#include <chrono>

// The calendar. Frame time is not here: it reaches the game through Game::Step.
class Clock {
 public:
  using UtcTime = std::chrono::sys_time<std::chrono::microseconds>;
  using LocalTime = std::chrono::local_time<std::chrono::microseconds>;

  virtual ~Clock() = default;
  virtual UtcTime UtcNow() const = 0;
  // Local time less UTC.
  virtual std::chrono::minutes UtcOffset() const = 0;

  LocalTime LocalNow() const { return LocalTime{UtcNow().time_since_epoch() + UtcOffset()}; }
};
