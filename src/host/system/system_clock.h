/*
 * Reads the system's clock in UTC and the local zone's present offset from it.
 */
#pragma once

#include <ctime>

#include "platform/clock.h"

class SystemClock : public Clock {
 public:
  UtcTime UtcNow() const override {
    return std::chrono::floor<std::chrono::microseconds>(std::chrono::system_clock::now());
  }
  std::chrono::minutes UtcOffset() const override {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    /* tm_gmtoff counts seconds east of UTC, summer time included: 19800 gives 330 minutes, -12600
       gives -210. */
    return std::chrono::floor<std::chrono::minutes>(std::chrono::seconds{local.tm_gmtoff});
  }
};
