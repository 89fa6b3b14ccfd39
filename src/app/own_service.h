#pragma once

#include <filesystem>
#include <optional>

#ifdef __EMSCRIPTEN__
#include "host/web/page_http.h"
#else
#include "host/system/curl_http.h"
#endif
#include "platform/device_services.h"
#include "platform/engine_log.h"
#include "platform/http_client.h"
#include "platform/settings.h"
#include "services/local_http.h"

// Runs the web service inside the game, for this computer alone, when the settings name no other.
// It is called in the same process, with no socket that another program could reach.
class OwnService {
 public:
  // The address that the game's requests to it carry; no such host exists.
  static constexpr const char* kUrl = "http://own-service.invalid";

  // Puts its address into `settings`.
  OwnService(Settings& settings, const std::filesystem::path& folder, const Clock& clock,
             EngineLog& log);

  // What the player must be told, if anything.
  const std::string& notice() const { return notice_; }

  // Null when the settings name another service.
  services::Service* service() { return service_ ? &*service_ : nullptr; }

 private:
  std::optional<services::Service> service_;
  std::string notice_;
};

// The game's HTTP: to its own service in the process, to anywhere else over the network.
class GameHttp : public HttpClient {
 public:
  explicit GameHttp(OwnService& own) {
    if (own.service()) local_.emplace(*own.service());
  }

  std::shared_ptr<const HttpReply> Get(const std::string& url) override;
  std::shared_ptr<const HttpReply> PostJson(const std::string& url, const std::string& body,
                                            const std::string& token) override;
  // Call between frames.
  void Update();

 private:
  bool IsOwn(const std::string& url) const;

  std::optional<services::LocalHttp> local_;
#ifdef __EMSCRIPTEN__
  PageHttp network_;
#else
  CurlHttp network_;
#endif
};

// The device, with the pages of the game's own service opened from a file, since no browser can
// reach a service inside the game.
class GameDevice : public DeviceServices {
 public:
  GameDevice(DeviceServices& device, OwnService& own, std::filesystem::path folder)
      : device_(device), own_(own), folder_(std::move(folder)) {}

  bool IsReachable() const override { return device_.IsReachable(); }
  void SetTargetFrameRate(int framesPerSecond) override {
    device_.SetTargetFrameRate(framesPerSecond);
  }
  void SetPortrait() override { device_.SetPortrait(); }
  void Quit() override { device_.Quit(); }
  void OpenUrl(const std::string& url) override;
  void ShareText(const std::string& subject, const std::string& text) override {
    device_.ShareText(subject, text);
  }
  void SetTyping(bool typing) override { device_.SetTyping(typing); }
  std::string DeviceId() const override { return device_.DeviceId(); }
  std::string DeviceModel() const override { return device_.DeviceModel(); }
  std::string OperatingSystemText() const override { return device_.OperatingSystemText(); }

 private:
  DeviceServices& device_;
  OwnService& own_;
  std::filesystem::path folder_;
};
