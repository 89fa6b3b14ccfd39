#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/input.h"
#include "engine/scene/scene_service.h"
#include "platform/engine_log.h"
#include "platform/platform.h"
#include "platform/preference_store.h"
#include "platform/random_source.h"

class DrawList;
class Lifecycle;
class Scheduler;
class Stage;
class Touches;

// One running game: its scenes, its time, and what its components share. Several can live in one
// process.
class Game {
 public:
  Game(const Platform& platform, SceneCatalog catalog);
  // Destroys every object; components may still write to the store as they go.
  ~Game();

  // For the host.
  void Post(InputEvent event);  // handled at the start of the next frame
  void Step(float seconds);     // one frame; time beyond a third of a second is dropped
  void Draw(DrawList& list, const Rect& view);  // `view`: the canvas units that the screen shows
  // Before the frames that show `view`. On a screen taller than the canvas, objects pinned to an
  // edge move out with it, staying the settings' safe insets inside it.
  void SetView(const Rect& view);
  void SetPaused(bool paused);
  void SetFocused(bool focused);
  void Quitting();

  const Platform& platform() const { return platform_; }
  PreferenceStore& store() const { return platform_.store; }
  SceneService& scenes() { return scenes_; }
  Stage& stage() { return *stage_; }
  const Input& input() const;
  const Rect& view() const { return view_; }
  // How far up an object pinned to `edge` lies from its place on the canvas: 0 on a 9:16 screen,
  // negative for the bottom edge.
  float EdgeShift(Edge edge) const {
    return edge == Edge::Top ? topShift_ : edge == Edge::Bottom ? bottomShift_ : 0;
  }
  // Throws when nothing was baked under `path`.
  const Sprite* sprite(std::string_view path);

  float timeScale = 1;
  float frameTime() const { return unscaledFrameTime_ * timeScale; }
  float unscaledFrameTime() const { return unscaledFrameTime_; }
  double time() const { return time_; }
  double unscaledTime() const { return unscaledTime_; }
  std::uint64_t frame() const { return frame_; }

  // While `object` is live, time stands still for everything outside it.
  void FreezeAllBut(Ref<Object> object) { unfrozen_ = std::move(object); }
  bool IsFrozen(const Object& object) const {
    return unfrozen_ && unfrozen_->live() && !object.IsWithin(*unfrozen_);
  }

  // This game's one T, made on first use: the home of everything that would otherwise be static.
  template <class T>
  T& Shared() {
    static const std::size_t slot = NewSharedSlot();
    if (slot >= shared_.size()) shared_.resize(slot + 1);
    if (!shared_[slot]) shared_[slot] = std::make_shared<T>();
    return *static_cast<T*>(shared_[slot].get());
  }
  // The component that registered itself as the T of the moment: game.Instance<SlotGame>() = this.
  template <class T>
  Ref<T>& Instance() {
    return Shared<Ref<T>>();
  }

  // A live component that is Busy, if there is one.
  Ref<Component> FindBusy() const;

  // Something the player must be told, whatever the scene; shown one at a time.
  void Notify(std::string notice) { notices.push_back(std::move(notice)); }
  std::vector<std::string> notices;

  // A fault is a bug: it is logged and the game goes on, but it fails a test or a lab run.
  void ReportFault(std::string_view source, std::string_view what);
  int faultCount() const { return faultCount_; }
  const std::string& firstFault() const { return firstFault_; }

  // For the engine's own parts.
  Lifecycle& lifecycle() { return *lifecycle_; }
  Scheduler& scheduler() { return *scheduler_; }

 private:
  static std::size_t NewSharedSlot();
  void ForEachLive(const std::function<void(Component&)>& hook);

  Platform platform_;
  std::vector<std::shared_ptr<void>> shared_;
  std::unique_ptr<Lifecycle> lifecycle_;
  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<Stage> stage_;
  std::unique_ptr<Touches> touches_;
  // The clock comes before the scenes, whose first objects note when they became live.
  float unscaledFrameTime_ = 0;
  double time_ = 0;
  double unscaledTime_ = 0;
  std::uint64_t frame_ = 0;
  SceneService scenes_;
  Ref<Object> unfrozen_;
  Rect view_ = Rect::Around({0, 0}, kCanvas);
  float topShift_ = 0;
  float bottomShift_ = 0;
  int faultCount_ = 0;
  std::string firstFault_;
};
