/*
 * Stands between the game and the machine it runs on. Some calls act at once through SDL, while
 * the frame rate and the wish to quit are only noted, to be read back through `frameRate()` and
 * `quitting()`.
 */
#pragma once

#include <filesystem>

#include "host/system/reachability.h"
#include "platform/device_services.h"

class EngineLog;

// The computer or phone that the game runs on.
class Device : public DeviceServices {
 public:
  // The device identifier is kept in `dataFolder`.
  Device(const std::filesystem::path& dataFolder, const Reachability& service, EngineLog& log);

  bool IsReachable() const override { return service_.reachable(); }
  void SetTargetFrameRate(int framesPerSecond) override { frameRate_ = framesPerSecond; }
  void SetPortrait() override {}  // the window never is anything else
  // Ends nothing by itself; the flag is never lowered again.
  void Quit() override { quitting_ = true; }
  void OpenUrl(const std::string& url) override;
  void ShareText(const std::string& subject, const std::string& text) override;
  void SetTyping(bool typing) override;
  std::string DeviceId() const override { return id_; }
  std::string DeviceModel() const override;
  std::string OperatingSystemText() const override;

  // Zero, the starting value, and negative rates mean no preference: -1 gives 60. The result is
  // therefore always above zero and can be divided by.
  int frameRate() const { return frameRate_ > 0 ? frameRate_ : kUsualFrameRate; }
  bool quitting() const { return quitting_; }

 private:
  static constexpr int kUsualFrameRate = 60;

  // Held by reference, as is the log, so both must outlive the Device.
  const Reachability& service_;
  EngineLog& log_;
  std::string id_;
  int frameRate_ = 0;
  bool quitting_ = false;
};
