#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>

#include "engine/game.h"
#include "host/ads/house_ads.h"
#include "host/online/online_clients.h"
#include "host/physics/box_physics.h"
#include "host/storage/save_file.h"
#include "host/system/console_log.h"
#include "lab/headless.h"
#include "lab/world/account.h"
#include "lab/world/camera.h"
#include "lab/world/network.h"
#include "lab/world/silent_audio.h"
#include "lab/world/steered_random.h"
#include "platform/settings.h"
#include "scenes/catalog.h"

namespace lab {

struct WorldOptions {
  std::uint64_t seed = 1;
  std::filesystem::path data;  // none: a fresh state, in memory
  std::string service;         // none: an embedded one
  EngineLog::Level log = EngineLog::Level::Error;
  Pixels shotSize = kCanvas;
  SceneCatalog catalog = scenes::Catalog();
  // Called with the store each time, just before it is committed to the save file, which is after
  // every frame and at quitting; never without a data folder.
  std::function<void(const PreferenceStore&)> onCommit;
};

// The whole game and everything around it, without a window and on a stepped clock. It is launched
// on construction. A fault of the game is thrown as a Failure.
class World {
 public:
  static constexpr int kFramesPerSecond = 60;
  static constexpr float kFrame = 1.f / kFramesPerSecond;
  static constexpr std::string_view kLobby = "MainMenu";

  explicit World(WorldOptions options = {});
  ~World();

  void Step(float seconds = kFrame);
  void ThrowIfFaulty() const;

  // These two skip the start-up road and return once the scene has started.
  void Load(const std::string& scene);
  void Enter(int machine);

  // Quits. There is no game until Launch.
  void Close();
  void Launch(double hoursLater);
  void Suspend(double hours);
  void SetNetwork(bool on);
  void SetDrawing(bool on) { drawing_ = on; }
  // Writes a key from outside the game; the account takes a new balance as explained.
  void Write(const KeyName& key, PreferenceStore::Value value);
  // Forgets the scenes visited and the account's totals so far.
  void ClearRecords();

  Game& game() const { return *game_; }
  const PreferenceStore& store() const { return store_; }
  const Account& account() const { return account_; }
  Account& account() { return account_; }
  const HeadlessDevice& device() const { return device_; }
  const HouseAds& ads() const { return ads_; }
  SteeredRandom& random() { return random_; }
  Camera& camera() { return camera_; }
  const std::string& scene() const { return scene_; }
  const std::set<std::string>& visited() const { return visited_; }
  bool networkOn() const { return network_.on; }
  std::uint64_t seed() const { return options_.seed; }
  // Played, over all launches.
  std::uint64_t frames() const { return frames_; }
  double seconds() const { return seconds_; }

 private:
  void SkipRoad();
  void GoTo(const std::string& scene);
  void Committed() const;

  WorldOptions options_;
  ConsoleLog log_;
  Settings settings_;
  PreferenceStore store_;
  std::optional<SaveFile> save_;
  SteppedClock clock_;
  SteeredRandom random_;
  HeadlessDevice device_;
  Camera camera_;
  SilentAudio audio_;
  BoxPhysics physics_;
  Network network_;
  HouseAds ads_{settings_, device_, log_};
  Account account_;
  std::optional<OnlineClients> online_;
  std::unique_ptr<Game> game_;

  std::string scene_;
  std::set<std::string> visited_;
  bool pastRoad_ = false;  // in this launch
  bool drawing_ = false;
  std::uint64_t frames_ = 0;
  double seconds_ = 0;
};

}  // namespace lab
