#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "platform/ads_client.h"
#include "platform/device_services.h"
#include "platform/engine_log.h"
#include "platform/settings.h"

class Game;

// The advertising client that shows the game's own promotions: each ad is a short animated page
// about one of the machines. A load takes a moment and needs the network, as a real one would;
// while an ad shows, the game beneath it stands still and is silent.
class HouseAds : public AdsClient {
 public:
  static constexpr float kLoadSeconds = 1.5f;

  HouseAds(const Settings& settings, DeviceServices& device, EngineLog& log);
  ~HouseAds() override;

  // Whether the player lets music play; an ad plays its machine's tune only then.
  std::function<bool()> musicOn = [] { return true; };
  // The machines that the ads take turns to show, in that order; the game gives the lobby's. Each
  // has its art and tune under its number, as a machine file's theme names them.
  std::vector<int> promoted{AdSettings::kDefaultMachine};

  // The game that shows the ads, or none. A new game drops every ad of the one before.
  void Attach(Game* game);
  // Between frames: moves loads on by the frame's seconds and raises what has happened.
  void Update(float seconds);

  void Initialise(const std::string& identifier) override;
  std::shared_ptr<InterstitialAd> NewInterstitial(const std::string& unit) override;
  std::shared_ptr<RewardedAd> NewRewarded(const std::string& unit) override;
  bool Showing() const override;

  struct Ad;

 private:
  friend class HouseAdHandle;
  void Load(const std::shared_ptr<Ad>& ad);
  void Show(const std::shared_ptr<Ad>& ad);
  void Close(Ad& ad, bool watched);
  void Release();
  void Raise(std::function<void()> event);
  std::shared_ptr<Ad> Make(const std::string& unit, bool rewarded);

  const Settings& settings_;
  DeviceServices& device_;
  EngineLog& log_;
  Game* game_ = nullptr;
  std::string identifier_;
  std::vector<std::shared_ptr<Ad>> ads_;  // those that load or show, whoever holds them
  std::deque<std::function<void()>> events_;
  std::size_t nextMachine_ = 0;
};
