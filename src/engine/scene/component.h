#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

class Painter;

// A behaviour attached to an object by Object::Add. A hook that throws is reported as a fault of
// the game, which goes on.
class Component : public Tracked, public Behaviour {
 public:
  Component() : Behaviour(*this) {}
  virtual ~Component() = default;

  Object& object() const { return *object_; }
  // The class's name without its namespace.
  std::string ClassName() const;

  // True while the player has a game in progress here, or is owed coins by it: a spin, a bonus, a
  // turning wheel. Whoever would take the scene away waits for this.
  virtual bool Busy() const { return false; }

  // Messages by name; OPERATION and EXPOSE register them. `value` is passed to those that take one.
  void Accept(std::string_view message, std::function<void(double value)> handler);
  // False when the component knows no such message.
  bool Receive(std::string_view message, double value = 0);

 protected:
  // Once, when the object first becomes live.
  virtual void OnWake() {}
  // Each time the object becomes live (after OnWake), and each time it ceases to be.
  virtual void OnShow() {}
  virtual void OnHide() {}
  // Once, before the first OnFrame.
  virtual void OnStart() {}
  // Every frame while live, in the order in which the components were added.
  virtual void OnFrame() { wantsFrames_ = false; }
  // When a component that woke is destroyed, with its scene or at quit too.
  virtual void OnDestroy() {}
  virtual void OnPause(bool /*paused*/) {}
  // Also called with true just after OnWake.
  virtual void OnFocus(bool /*focused*/) {}
  virtual void OnQuit() {}
  // In the object's own coordinates, before its children. Must not change what the game does.
  virtual void OnDraw(Painter& /*painter*/) {}

 private:
  friend class Game;
  friend class Lifecycle;
  friend class Object;
  friend class Stage;

  struct Message {
    std::string name;
    std::function<void(double)> handler;
  };

  Object* object_ = nullptr;
  std::uint64_t order_ = 0;
  bool woken_ = false;
  bool active_ = false;  // OnShow has run and OnHide has not
  bool started_ = false;
  bool wantsFrames_ = true;
  bool listed_ = false;  // among the components that get frames
  std::vector<Message> messages_;
};
