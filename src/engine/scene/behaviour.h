#pragma once

#include <array>
#include <cstdint>
#include <cstring>

#include "engine/scene/step_sequence.h"

class Component;
class EngineLog;
class Game;
class PreferenceStore;
class RandomSource;
struct Input;
struct Platform;

// Tells one named sequence of one behaviour from all others.
struct SequenceName {
  const void* behaviour = nullptr;
  std::array<std::uintptr_t, 2> method{};
  bool operator==(const SequenceName&) const = default;
};

// What a component and its features have in common: the way to the game, and step sequences that
// end when the component's object is hidden or destroyed. Not usable inside a constructor.
class Behaviour {
 public:
  Behaviour(const Behaviour&) = delete;
  Behaviour& operator=(const Behaviour&) = delete;

  Game& game() const;
  const Platform& platform() const;
  PreferenceStore& store() const;
  RandomSource& random() const;
  EngineLog& log() const;
  const Input& input() const;
  // Seconds that this frame covers, under the game's time scale.
  float frameTime() const;

  // Runs a new instance at once, up to its first wait.
  void Run(StepSequence sequence);
  // Stops the named sequence, if it runs, and starts it afresh: Restart(&Timer::Tick, 0.2f).
  // A sequence that stops or restarts itself goes on to its next wait and ends there.
  template <class Self, class... Parameters, class... Arguments>
  void Restart(StepSequence (Self::*method)(Parameters...), Arguments&&... arguments) {
    Stop(method);
    RunNamed(NameOf(method),
             (static_cast<Self*>(this)->*method)(std::forward<Arguments>(arguments)...));
  }
  template <class Self, class... Parameters>
  void Stop(StepSequence (Self::*method)(Parameters...)) {
    StopNamed(NameOf(method));
  }
  template <class Self, class... Parameters>
  bool IsRunning(StepSequence (Self::*method)(Parameters...)) const {
    return IsRunningNamed(NameOf(method));
  }

 protected:
  explicit Behaviour(Component& owner) : owner_(owner) {}
  ~Behaviour() = default;

 private:
  template <class Method>
  SequenceName NameOf(Method method) const {
    decltype(SequenceName::method) bits;
    static_assert(sizeof bits == sizeof method);
    std::memcpy(&bits, &method, sizeof bits);
    return {this, bits};
  }
  void RunNamed(const SequenceName& name, StepSequence sequence);
  void StopNamed(const SequenceName& name);
  bool IsRunningNamed(const SequenceName& name) const;

  Component& owner_;
};

// One feature of a large component, held by it as a member: it owns that feature's state and
// sequences, and the component stays the front that scenes bind to.
class Feature : public Behaviour {
 public:
  explicit Feature(Component& owner) : Behaviour(owner) {}
};
