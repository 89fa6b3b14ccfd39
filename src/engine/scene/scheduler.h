#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

// Holds the running step sequences and resumes them in the order in which they were started.
class Scheduler {
 public:
  explicit Scheduler(Game& game) : game_(game) {}

  void Run(Component& owner, const SequenceName& name, StepSequence sequence);
  void Stop(const SequenceName& name);
  bool IsRunning(const SequenceName& name) const;
  // Stops those whose owner is no longer live.
  void EndOrphans();

  void ResumeDue();
  void ResumeAtEndOfFrame();
  // Frees the stopped and finished ones. Never call it from inside a sequence.
  void Sweep();

 private:
  struct Running {
    Component& owner;
    SequenceName name;
    StepSequence sequence;
    StepSequence::Progress progress;
    std::uint64_t waitingSince = 0;  // a frame number
  };

  bool IsDue(Running& running) const;
  void Resume(Running& running);

  Game& game_;
  std::vector<std::unique_ptr<Running>> running_;
};
