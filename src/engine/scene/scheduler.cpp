/*
 * Drives step sequences one step at a time: Resume clears the old wait and runs the coroutine
 * until it records a new one, and IsDue judges that wait on later frames. Stopping or finishing
 * only marks an entry as ended; it stays in the list until Sweep.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>

#include "engine/game.h"
#include "engine/scene/lifecycle.h"
#include "platform/ranges.h"

void Scheduler::Run(Component& owner, const SequenceName& name, StepSequence sequence) {
  // Each entry has its own allocation, so this reference stays valid when the sequence starts
  // others and the list grows.
  Running& running =
      *running_.emplace_back(std::make_unique<Running>(Running{owner, name, std::move(sequence)}));
  // Must be set before the first resume, because every co_await writes its wait through this
  // pointer.
  running.sequence.handle_.promise().progress = &running.progress;
  running.progress.next = running.sequence.handle_;
  Resume(running);
}

void Scheduler::Resume(Running& running) {
  StepSequence::Progress& progress = running.progress;
  progress.seconds = 0;
  progress.until = nullptr;
  progress.atEndOfFrame = false;
  running.waitingSince = game_.frame();
  progress.next.resume();
  const StepSequence::Handle outermost = running.sequence.handle_;
  if (outermost.done() || !running.owner.object().live()) progress.ended = true;
  // An error in an awaited sequence travels up through its callers, so the outermost promise holds
  // whatever nobody caught.
  Lifecycle::Guarded(running.owner, [&] { outermost.promise().Rethrow(); });
}

bool Scheduler::IsDue(Running& running) const {
  // Single-precision frame times must add up to a wait of a whole number of frames.
  constexpr double kSlack = 1e-5;
  StepSequence::Progress& progress = running.progress;
  if (progress.ended || progress.atEndOfFrame || running.waitingSince == game_.frame() ||
      game_.IsFrozen(running.owner.object())) {
    return false;
  }
  // Takes the frame time off the wait, so it may be called only once a frame. A wait of 0.05 at
  // 0.025 a frame ends on the second frame after it began; NextFrame leaves 0 and ends on the
  // first.
  if (!progress.until) return (progress.seconds -= game_.frameTime()) <= kSlack;
  // Guarded does not pass the exception on, so `threw` stays true unless the condition returned.
  bool holds = false, threw = true;
  Lifecycle::Guarded(running.owner, [&] {
    holds = progress.until();
    threw = false;
  });
  if (threw) progress.ended = true;
  return holds;
}

// By index, because a resumed sequence may start others.
void Scheduler::ResumeDue() {
  for (std::size_t i = 0, count = running_.size(); i < count; ++i) {
    if (IsDue(*running_[i])) Resume(*running_[i]);
  }
}

void Scheduler::ResumeAtEndOfFrame() {
  for (std::size_t i = 0, count = running_.size(); i < count; ++i) {
    Running& running = *running_[i];
    // Unlike IsDue, this does not compare frame numbers, so the wait can end in the frame in which
    // it began.
    if (!running.progress.ended && running.progress.atEndOfFrame &&
        !game_.IsFrozen(running.owner.object())) {
      Resume(running);
    }
  }
}

void Scheduler::Stop(const SequenceName& name) {
  for (const auto& running : running_) running->progress.ended |= running->name == name;
}

bool Scheduler::IsRunning(const SequenceName& name) const {
  return rng::any_of(running_, [&](const auto& running) {
    return !running->progress.ended && running->name == name;
  });
}

void Scheduler::EndOrphans() {
  for (const auto& running : running_) running->progress.ended |= !running->owner.object().live();
}

void Scheduler::Sweep() {
  std::erase_if(running_, [](const auto& running) { return running->progress.ended; });
}
