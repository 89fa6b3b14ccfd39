/*
 * Builds the platform and the game, then drives them one frame at a time until the window closes
 * or the device quits. Run paces the loop, and Step decides whether a turn plays a frame or, while
 * paused, only saves. Within a frame the services are updated before the game steps, and drawing
 * comes last. A caller that uses Step itself must call End once it returns false.
 */
#include "app/application.h"

#include <random>

#include "core/keys.h"
#include "core/startup_writes.h"
#include "host/host_error.h"
#include "host/system/folders.h"
#include "host/system/frame_pacer.h"
#include "scenes/catalog.h"
#include "scenes/shell/lobby_machines.h"

#ifdef __EMSCRIPTEN__
#include "host/web/page_probe.h"
#endif

namespace {

constexpr int kPausedFrameRate = 10;

std::uint64_t FreshSeed() {
  std::random_device device;
  return std::uint64_t{device()} << 32 | device();
}

}  // namespace

Application::Application(const Options& options)
    : settings_(options.settings),
#ifdef __EMSCRIPTEN__
      save_(store_, log_),
#else
      save_(options.data, store_, log_),
#endif
      assets_(folders::Assets()),
      random_(FreshSeed()),
      service_(settings_, options.data, clock_, log_),
      device_(options.data, reachability_, log_),
      gameDevice_(device_, service_, options.data),
      game_(platform_, scenes::Catalog()) {
  // The music switch is on until the kit's first run stores it.
  ads_.musicOn = [this] {
    return !store_.Has(keys::kMusicVolume) || store_.Get(keys::kMusicVolume) != 0;
  };
  ads_.promoted = scenes::LobbyMachineIds(game_.scenes());
  ads_.Attach(&game_);
  // The service was made before the game, so its notice had to wait until there was a game to show
  // it.
  if (!service_.notice().empty()) game_.Notify(service_.notice());
  Begin(options.scene);
#ifdef __EMSCRIPTEN__
  page_probe::Attach(&game_, &window_.handle());
#endif
}

void Application::Begin(const std::string& scene) {
  SceneService& scenes = game_.scenes();
  if (scene.empty()) return scenes.Load(scenes.catalog().first);
  // Checked before SkipRoad, so a mistyped name ends the start before the start-up is skipped.
  if (!scenes.Has(scene)) throw HostError{"there is no scene \"" + scene + "\""};
  startup::SkipRoad(game_);
  scenes.Load(scene);
}

void Application::Run() {
  FramePacer pacer;
  while (Step(pacer.Wait(window_.paused() ? kPausedFrameRate : device_.frameRate()))) {
  }
  End();
}

bool Application::Step(float seconds) {
  if (window_.closed() || device_.quitting()) return false;
  window_.Deliver(game_);
  audio_.SetSuspended(window_.paused());
  if (window_.paused()) {
    // Frame, with its Commit, does not run while paused, so pending writes are flushed here.
    save_.Flush();
  } else {
    Frame(seconds);
  }
  return true;
}

void Application::End() {
#ifdef __EMSCRIPTEN__
  page_probe::Attach(nullptr, nullptr);
#endif
  game_.Quitting();
  ads_.Attach(nullptr);
  // Last, so that whatever the game writes as it quits is saved too.
  save_.Flush();
}

void Application::Frame(float seconds) {
  http_.Update();
  reachability_.Update(seconds);
  online_.Update();
  ads_.Update(seconds);
  for (std::string& notice : save_.TakeNotices()) game_.Notify(std::move(notice));
  game_.SetView(Viewport::Fit(screen_.size()).view);
  game_.Step(seconds);
  save_.Commit();
  audio_.Update();

  game_.Draw(drawing_, screen_.BeginFrame());
  screen_.Draw(drawing_);
  screen_.Present();
}
