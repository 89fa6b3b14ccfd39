#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/widgets/control.h"
#include "lab/bots/auditor.h"
#include "lab/world/world.h"

namespace lab {

// Everything that a script or a bot can do to the game. It keeps a journal of it, as a script that
// brings a world with the same seed to the same state.
class Player {
 public:
  explicit Player(World& world) : world_(world) {}

  World& world() const { return world_; }
  Game& game() const { return world_.game(); }

  void Wait(double seconds);
  // False when the condition still does not hold after `limit` seconds.
  bool WaitUntil(const std::function<bool()>& condition, double limit);
  // One frame that takes this long.
  void Stutter(float seconds);

  // `seconds`: how long the finger stays down.
  void Tap(Vec2 point, double seconds = 0);
  // Scrolls to the control if need be, and taps it. False when it cannot be reached.
  bool Press(const Ref<Control>& control, double seconds = 0);
  // Scrolls to the control with this index in Stage::Controls.
  void Reveal(std::size_t index);
  void Drag(Vec2 from, Vec2 to);
  void Type(const std::string& text);
  void Back();

  void Load(const std::string& scene);
  void Enter(int machine);
  void SetNetwork(bool on);
  // Puts the application in the background for a while.
  void Suspend(double hours);
  void Relaunch(double hours);
  // The first half of a relaunch; it leaves the world without a game.
  void Quit(double hours = 0);

  // While there is an auditor it sees every frame, and throws what it finds.
  void SetAudit(std::optional<Auditor::Scope> scope);
  Auditor* auditor() { return auditor_ ? &*auditor_ : nullptr; }

  std::string Journal() const;

 private:
  void Note(const std::string& command);
  void Frame(float seconds = World::kFrame);
  void Frames(long count);
  void NoteFreshStart();

  World& world_;
  std::optional<Auditor> auditor_;
  std::string journal_;
  long framesWaited_ = 0;  // since the journal's last line
};

}  // namespace lab
