/*
 * Plays a World by posting input events and stepping frames, and writes what it does as script
 * commands, so that the journal can be run to repeat the session. A command is noted before it
 * acts, so one that throws is in the journal as well. Plain waiting is only counted, and becomes a
 * single wait line ahead of the next command. Frames stepped here pass through Frame, where the
 * auditor, if there is one, checks the world after the step.
 */
#include "lab/player.h"

#include <fmt/format.h>

#include "engine/draw/stage.h"
#include "lab/failure.h"
#include "lab/sight.h"

namespace lab {
namespace {

using Kind = InputEvent::Kind;

constexpr int kDragFrames = 10;

long FramesIn(double seconds) { return std::lround(seconds * World::kFramesPerSecond); }

// Three decimals are enough to get the same frames back: at 60 a second, 100 frames are written as
// 1.667, which is 100.02 frames and rounds to 100.
std::string WaitLine(long frames) {
  if (frames == 0) return "";
  return fmt::format("wait {:.3f}\n", static_cast<double>(frames) / World::kFramesPerSecond);
}

}  // namespace

void Player::Wait(double seconds) {
  for (long left = FramesIn(seconds); left > 0; --left) {
    // Counted before the frame runs, so a frame in which the auditor throws is in the journal.
    ++framesWaited_;
    Frame();
  }
}

bool Player::WaitUntil(const std::function<bool()>& condition, double limit) {
  // The condition is tested before the first frame and once more after the last, so a limit of 0
  // still tests it once.
  for (long left = FramesIn(limit); !condition(); --left) {
    if (left == 0) return false;
    Wait(World::kFrame);
  }
  return true;
}

void Player::Stutter(float seconds) {
  Note(fmt::format("stutter {}", seconds));
  Frame(seconds);
}

void Player::Tap(Vec2 point, double seconds) {
  Note(fmt::format("tap {} {}", point.x, point.y) +
       (seconds > 0 ? fmt::format(" {}", seconds) : ""));
  game().Post({Kind::Down, point});
  // At least one frame passes between Down and Up. These frames are not counted as waiting,
  // because the tap command steps them itself when replayed.
  Frames(std::max(FramesIn(seconds), 1L));
  game().Post({Kind::Up, point});
  Frame();
}

bool Player::Press(const Ref<Control>& control, double seconds) {
  if (!IsReachable(*control)) return false;
  if (!TouchPoint(*control)) {
    const auto controls = game().stage().Controls();
    const auto place = std::find(controls.begin(), controls.end(), control);
    if (place == controls.end()) return false;
    // The journal names the control by its place on the stage, as a replay has no pointer to it.
    Reveal(place - controls.begin());
  }
  // Asked again, because scrolling the list moves the control.
  const std::optional<Vec2> point = TouchPoint(*control);
  if (point) Tap(*point, seconds);
  return point.has_value();
}

void Player::Reveal(std::size_t index) {
  const auto controls = game().stage().Controls();
  const Ref<ScrollView> list = index < controls.size() ? ListAround(*controls[index]) : nullptr;
  if (!list) throw Failure(fmt::format("control {} is not in a list", index));
  Note(fmt::format("reveal {}", index));
  list->Reveal(controls[index]->object());
}

void Player::Drag(Vec2 from, Vec2 to) {
  Note(fmt::format("drag {} {} {} {}", from.x, from.y, to.x, to.y));
  // Eleven events: Down at `from`, then ten moves, the last exactly at `to`. From 0 to 100 they
  // fall on 0, 10, 20 and so on.
  for (int step = 0; step <= kDragFrames; ++step) {
    const float share = static_cast<float>(step) / kDragFrames;
    game().Post({step == 0 ? Kind::Down : Kind::Move, glm::mix(from, to, share)});
    Frame();
  }
  game().Post({Kind::Up, to});
  Frame();
}

void Player::Type(const std::string& text) {
  Note("type " + text);
  game().Post({.kind = Kind::Text, .text = text});
  Frame();
}

void Player::Back() {
  Note("back");
  game().Post({Kind::Back});
  Frame();
}

void Player::Load(const std::string& scene) {
  Note("load " + scene);
  world_.Load(scene);
  NoteFreshStart();
}

void Player::Enter(int machine) {
  Note(fmt::format("enter {}", machine));
  world_.Enter(machine);
  NoteFreshStart();
}

void Player::SetNetwork(bool on) {
  Note(on ? "network on" : "network off");
  world_.SetNetwork(on);
}

void Player::Suspend(double hours) {
  Note(fmt::format("suspend {}", hours));
  world_.Suspend(hours);
}

void Player::Quit(double hours) {
  // Notes the whole relaunch, since Relaunch adds no line of its own; `hours` serves only this
  // line.
  Note(fmt::format("relaunch {}", hours));
  world_.Close();
  if (auditor_) auditor_->CheckClosed();
}

void Player::Relaunch(double hours) {
  Quit(hours);
  world_.Launch(hours);
  NoteFreshStart();
}

void Player::SetAudit(std::optional<Auditor::Scope> scope) {
  Note(scope == Auditor::Scope::Everything ? "audit on" : "audit off");
  // The old auditor goes before a new one is made, so two never watch the same world.
  auditor_.reset();
  if (scope) auditor_.emplace(world_, *scope);
}

// Adds the pending wait without clearing it, so it can be called in the middle of a run.
std::string Player::Journal() const { return journal_ + WaitLine(framesWaited_); }

void Player::Note(const std::string& command) {
  journal_ += WaitLine(std::exchange(framesWaited_, 0)) + command + '\n';
}

void Player::Frame(float seconds) {
  world_.Step(seconds);
  if (auditor_) auditor_->AfterFrame();
}

void Player::Frames(long count) {
  for (long i = 0; i < count; ++i) Frame();
}

void Player::NoteFreshStart() {
  if (auditor_) auditor_->BeginScene();
}

}  // namespace lab
