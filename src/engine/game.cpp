/*
 * Runs the engine's frame and passes the platform's calls on to the parts that handle them. Step
 * advances the clocks, then handles touches, component updates and scheduled work, and leaves
 * destruction and scene changes to the end; Draw then paints through the stage. Faults are logged
 * and counted here.
 */
#include "engine/game.h"

#include <atomic>
#include <stdexcept>

#include "engine/draw/stage.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scheduler.h"
#include "engine/widgets/touches.h"
#include "platform/settings.h"

Game::Game(const Platform& platform, SceneCatalog catalog)
    : platform_(platform),
      lifecycle_(std::make_unique<Lifecycle>(*this)),
      scheduler_(std::make_unique<Scheduler>(*this)),
      stage_(std::make_unique<Stage>(*this)),
      touches_(std::make_unique<Touches>(*this)),
      scenes_(*this, std::move(catalog)) {}

// Done in the body, while all members still exist, because they are destroyed only after it ends.
Game::~Game() {
  scenes_.DestroyEverything();
  lifecycle_->DestroyDoomed();
  scenes_.world().SetShown(false);
  scheduler_->Sweep();
}

void Game::Post(InputEvent event) { touches_->Post(std::move(event)); }

void Game::Step(float seconds) {
  constexpr float kLongestFrame = 1.f / 3;
  ++frame_;
  // A stall of 2 seconds counts as a third of a second, and a negative step as none. The clocks
  // move before anything else, so all work in this step reads the same time.
  unscaledFrameTime_ = std::clamp(seconds, 0.f, kLongestFrame);
  unscaledTime_ += unscaledFrameTime_;
  time_ += frameTime();

  touches_->Dispatch();
  lifecycle_->StartNewcomers();
  lifecycle_->RunFrame();
  scheduler_->ResumeDue();
  // Once more, for components that the updates or resumed work may have added since the first
  // call.
  lifecycle_->StartNewcomers();
  scheduler_->ResumeAtEndOfFrame();

  lifecycle_->DestroyDoomed();
  scenes_.ApplyChanges();
  lifecycle_->StartNewcomers();  // so that nothing is drawn before it has started
  scheduler_->Sweep();
}

void Game::Draw(DrawList& list, const Rect& view) {
  list.Clear();
  stage_->Draw(Painter{list, platform_.fonts, view});
}

void Game::SetView(const Rect& view) {
  const ScreenSettings& screen = platform_.settings.screen;
  view_ = view;
  // The shifts are how far the safe edges lie beyond the canvas, or 0. Were the canvas 1920 high,
  // a view up to 1100 with 80 kept free would give 1100 - 80 - 960 = 60.
  topShift_ = std::max(view.max.y - static_cast<float>(screen.safeTop) - kCanvas.y / 2, 0.f);
  bottomShift_ = std::min(view.min.y + static_cast<float>(screen.safeBottom) + kCanvas.y / 2, 0.f);
}

void Game::ForEachLive(const std::function<void(Component&)>& hook) {
  // Gathered first, because a hook may change the tree being walked. The pointers are plain, so
  // the components must last until the loop ends.
  std::vector<Component*> live;
  scenes_.FindLive([&](const Object& object) {
    for (const auto& component : object.components()) live.push_back(component.get());
    return false;
  });
  for (Component* component : live) Lifecycle::Guarded(*component, [&] { hook(*component); });
}

void Game::SetPaused(bool paused) {
  ForEachLive([&](Component& component) { component.OnPause(paused); });
}

void Game::SetFocused(bool focused) {
  ForEachLive([&](Component& component) { component.OnFocus(focused); });
}

void Game::Quitting() {
  ForEachLive([](Component& component) { component.OnQuit(); });
}

const Input& Game::input() const { return touches_->input(); }

// Never returns null: an unknown path throws before any page is noted.
const Sprite* Game::sprite(std::string_view path) {
  const Sprite* found = platform_.pictures.Find(path);
  if (!found) throw std::invalid_argument("there is no picture \"" + std::string{path} + "\"");
  scenes_.NotePage(found->texture);
  return found;
}

Ref<Component> Game::FindBusy() const {
  Ref<Component> busy;
  scenes_.FindLive([&](const Object& object) {
    for (const auto& component : object.components()) {
      // No break here: if several components of one object are busy, the last is reported.
      if (component->Busy()) busy = component.get();
    }
    return bool{busy};
  });
  return busy;
}

void Game::ReportFault(std::string_view source, std::string_view what) {
  const std::string line = std::string{source} + ": " + std::string{what};
  platform_.log.Error(line);
  // Keeps only the earliest fault; later ones just raise the count.
  if (faultCount_++ == 0) firstFault_ = line;
}

std::size_t Game::NewSharedSlot() {
  // One counter for the whole process, atomic so that calls from different threads get different
  // slots.
  static std::atomic<std::size_t> next = 0;
  return next++;
}
