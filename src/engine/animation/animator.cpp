/*
 * Runs a small state machine whose current state and age decide the pose. Play, flags, triggers
 * and the end of a timed state all lead to Enter, which restarts the clock. States are kept in the
 * order added and found by name, and index 0 is where OnShow begins. The free functions at the end
 * build one-state animators or pass a flag or trigger to all animators of an object.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <stdexcept>

#include "platform/ranges.h"

namespace {

void ForEachAnimator(const Ref<Object>& object, const auto& act) {
  if (!object) return;
  for (const auto& component : object->components()) {
    if (auto* animator = dynamic_cast<Animator*>(component.get())) act(*animator);
  }
}

}  // namespace

void Animator::SetEnabled(bool enabled) {
  // Only a change from disabled to enabled replays; enabling twice leaves the running state alone.
  if (enabled && !enabled_) OnShow();
  enabled_ = enabled;
}

void Animator::AddState(State state) { nodes_.push_back({std::move(state)}); }

// The reference points into the vector of nodes, so a later AddState may leave it dangling.
Event<>& Animator::Ended(std::string_view state) { return nodes_[IndexOf(state)].ended; }

void Animator::WhenFlag(std::string flag, bool value, std::string state) {
  // The state's name is not checked here. A wrong one throws from Play when the transition first
  // fires.
  transitions_.push_back({std::move(flag), value, std::move(state)});
}

void Animator::WhenTrigger(std::string trigger, std::string state) {
  WhenFlag(std::move(trigger), true, std::move(state));
}

void Animator::Play(std::string_view state) { Enter(IndexOf(state)); }

void Animator::SetFlag(std::string_view name, bool value) {
  // Transitions follow a change, so setting the same value again does not restart a state.
  if (flag(name) == value) return;
  if (value) {
    raisedFlags_.emplace_back(name);
  } else {
    std::erase(raisedFlags_, name);
  }
  Follow(name, value);
}

// Nothing is remembered, so each call fires again. A trigger is matched like a flag that turns
// true.
void Animator::SetTrigger(std::string_view trigger) { Follow(trigger, true); }

bool Animator::flag(std::string_view name) const {
  return rng::find(raisedFlags_, name) != raisedFlags_.end();
}

const std::string& Animator::state() const { return nodes_.at(current_).state.name; }

void Animator::OnShow() {
  raisedFlags_.clear();
  Enter(0);
}

void Animator::OnFrame() {
  // A state that ended without a successor stops here, so its event is raised once until the state
  // is entered again.
  if (!enabled_ || ended_ || nodes_.empty()) return;
  age_ += frameTime();
  const Node& node = nodes_[current_];
  if (age_ < node.state.length) return;
  // Set before Play, because Enter clears it for the next state; the other way round, that state
  // would count as already ended.
  ended_ = true;
  if (!node.state.next.empty()) Play(node.state.next);
  // Raised after the next state is entered, so a handler that calls Play has the last word.
  node.ended.Raise();
}

std::size_t Animator::IndexOf(std::string_view state) const {
  for (std::size_t index = 0; index < nodes_.size(); ++index) {
    if (nodes_[index].state.name == state) return index;
  }
  throw std::invalid_argument("there is no animator state \"" + std::string{state} + "\"");
}

void Animator::Enter(std::size_t index) {
  current_ = index;
  // Starts from zero even if the previous state overran its length, and entering the current state
  // again restarts it.
  age_ = 0;
  ended_ = false;
}

void Animator::Follow(std::string_view parameter, bool value) {
  for (const Transition& transition : transitions_) {
    // Each match is played in the order added, so with several the last one decides.
    if (transition.parameter == parameter && transition.value == value) Play(transition.state);
  }
}

Ref<Animator> Animate(const Ref<Object>& object, Motion motion) {
  Ref<Animator> animator = object->Add<Animator>();
  animator->AddState({"Idle", std::move(motion)});
  return animator;
}

Ref<Animator> AnimateOnce(const Ref<Object>& object, float seconds, Motion motion) {
  Ref<Animator> animator = object->Add<Animator>();
  // The finite length is what makes the state end and raise the event that hides the object; the
  // default length is infinite.
  animator->AddState({.name = "Idle", .motion = std::move(motion), .length = seconds});
  animator->Ended("Idle").Add(Hiding(object));
  return animator;
}

void SetFlag(const Ref<Object>& object, std::string_view flag, bool value) {
  ForEachAnimator(object, [&](Animator& animator) { animator.SetFlag(flag, value); });
}

void SetTrigger(const Ref<Object>& object, std::string_view trigger) {
  ForEachAnimator(object, [&](Animator& animator) { animator.SetTrigger(trigger); });
}
