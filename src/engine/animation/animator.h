#pragma once

#include <limits>

#include "engine/animation/motion.h"
#include "engine/scene/operation.h"

// Poses its object, and others, from a small state machine. Poses lie on top of an object's own
// placement and never change it. Showing the object again clears the flags and replays the first
// state. Several animators on one object add up.
class Animator : public Component {
 public:
  struct Track {
    Ref<Object> target;
    Motion motion;
  };
  struct State {
    std::string name;
    Motion motion;              // of the animator's own object
    std::vector<Track> tracks;  // of other objects
    float length = std::numeric_limits<float>::infinity();
    std::string next;  // entered at the end; with none the last pose is held
  };

  // A disabled animator stands still and poses nothing; enabling it replays it.
  void SetEnabled(bool enabled);

  // The first state added is the one it starts in.
  void AddState(State state);
  // The event raised when the named state has run its length.
  Event<>& Ended(std::string_view state);
  // Enter `state` when the flag takes this value.
  void WhenFlag(std::string flag, bool value, std::string state);
  void WhenTrigger(std::string trigger, std::string state);

  // Throws when there is no such state.
  void Play(std::string_view state);
  // Flags and triggers that lead nowhere are allowed.
  void SetFlag(std::string_view flag, bool value);
  void SetTrigger(std::string_view trigger);
  bool flag(std::string_view name) const;
  const std::string& state() const;

 protected:
  void OnShow() override;
  void OnFrame() override;

 private:
  friend class Stage;

  struct Node {
    State state;
    Event<> ended;
  };
  struct Transition {
    std::string parameter;
    bool value;
    std::string state;
  };

  std::size_t IndexOf(std::string_view state) const;
  void Enter(std::size_t index);
  void Follow(std::string_view parameter, bool value);

  std::vector<Node> nodes_;
  std::vector<Transition> transitions_;
  std::vector<std::string> raisedFlags_;
  std::size_t current_ = 0;
  double age_ = 0;
  bool ended_ = false;
  bool enabled_ = true;
};

// Gives the object an animator whose first state, "Idle", plays `motion`.
Ref<Animator> Animate(const Ref<Object>& object, Motion motion);
// The same, and the object hides itself after `seconds`.
Ref<Animator> AnimateOnce(const Ref<Object>& object, float seconds, Motion motion = {});
// Sets the flag on each animator of the object; passes over an unbound object.
void SetFlag(const Ref<Object>& object, std::string_view flag, bool value);
void SetTrigger(const Ref<Object>& object, std::string_view trigger);
