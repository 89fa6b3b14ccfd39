/*
 * Turns each co_await into a wait recorded in the Progress that the Scheduler reads.
 */
#include "engine/scene/step_sequence.h"

void StepSequence::promise_type::Rethrow() const {
  if (error) std::rethrow_exception(error);
}

coro::suspend_always StepSequence::promise_type::await_transform(NextFrame) {
  // The innermost waiting sequence enters itself here, so it is resumed directly; its callers go
  // on only when it ends.
  progress->next = Handle::from_promise(*this);
  return {};
}

coro::suspend_always StepSequence::promise_type::await_transform(Seconds wait) {
  progress->seconds = wait.count;
  return await_transform(NextFrame{});
}

coro::suspend_always StepSequence::promise_type::await_transform(EndOfFrame) {
  progress->atEndOfFrame = true;
  return await_transform(NextFrame{});
}

coro::suspend_always StepSequence::promise_type::await_transform(const Until& wait) {
  progress->until = wait.holds;
  return await_transform(NextFrame{});
}
