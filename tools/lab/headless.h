/*
 * Replaces the real calendar and device with plain fields, so that a run depends on neither: other
 * code moves the time, sets what the device reports and reads back what was asked of it.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/device_services.h"

// A calendar that moves only when told to.
class SteppedClock : public Clock {
 public:
  UtcTime UtcNow() const override { return now; }
  std::chrono::minutes UtcOffset() const override { return offset; }
  void Advance(double seconds) {
    // The calendar counts whole units, so the step is rounded to microseconds first: a sixtieth of
    // a second becomes 16667.
    now += std::chrono::round<std::chrono::microseconds>(std::chrono::duration<double>{seconds});
  }

  // A fixed start, so that what depends on the calendar does not change with the day of the run.
  UtcTime now = std::chrono::sys_days{std::chrono::year{2026} / 3 / 2} + std::chrono::hours{9};
  std::chrono::minutes offset{0};
};

// A device that only remembers what it was asked.
class HeadlessDevice : public DeviceServices {
 public:
  bool IsReachable() const override { return reachable; }
  void SetTargetFrameRate(int framesPerSecond) override { frameRate = framesPerSecond; }
  void SetPortrait() override { portrait = true; }
  // Stops nothing by itself: whoever steps the game has to look at the flag.
  void Quit() override { quit = true; }
  void OpenUrl(const std::string& url) override { opened.push_back(url); }
  void ShareText(const std::string&, const std::string& text) override { shared.push_back(text); }
  void SetTyping(bool) override {}
  std::string DeviceId() const override { return id; }
  std::string DeviceModel() const override { return "Lab"; }
  std::string OperatingSystemText() const override { return "Headless"; }

  std::string id = "00112233445566778899aabbccddeeff";
  bool reachable = true;
  int frameRate = 0;
  bool portrait = false;
  bool quit = false;
  std::vector<std::string> opened;
  std::vector<std::string> shared;
};
