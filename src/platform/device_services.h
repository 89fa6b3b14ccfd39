#pragma once

#include <string>

class DeviceServices {
 public:
  virtual ~DeviceServices() = default;

  // Whether the configured service answered when last asked. Never blocks.
  virtual bool IsReachable() const = 0;
  virtual void SetTargetFrameRate(int framesPerSecond) = 0;
  virtual void SetPortrait() = 0;
  // Ends the application after this frame.
  virtual void Quit() = 0;
  virtual void OpenUrl(const std::string& url) = 0;
  // Hands a text to the system's share sheet; a desktop has none and uses the clipboard.
  virtual void ShareText(const std::string& subject, const std::string& text) = 0;
  // Raises or lowers the on-screen keyboard, where there is one.
  virtual void SetTyping(bool typing) = 0;

  // Random, and the same for the life of the installation. It logs a guest in: never show it.
  virtual std::string DeviceId() const = 0;
  virtual std::string DeviceModel() const = 0;
  virtual std::string OperatingSystemText() const = 0;
};
