#pragma once

#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/scene/coroutine.h"

// What a step sequence can wait for. Every wait but EndOfFrame lasts at least until the next frame.
struct Seconds {
  double count;
};
struct NextFrame {};
struct EndOfFrame {};
class Until {
 public:
  // Capture by reference: the sequence's locals live as long as the wait.
  template <std::predicate Condition>
  explicit Until(Condition condition) : holds(condition) {
    static_assert(std::is_trivially_copyable_v<Condition>,
                  "g++ 12 destroys a capture by value twice inside co_await; use [&]");
  }
  std::function<bool()> holds;
};

// A timed behaviour written as a coroutine. Calling the function only makes the sequence; it runs
// once it is given to Run or Restart, or awaited by another. Take parameters by value, and make it
// a member function, never a capturing lambda.
class [[nodiscard]] StepSequence {
 public:
  // Where a running sequence stands, shared by the sequences that it awaits.
  struct Progress {
    coro::coroutine_handle<> next;
    double seconds = 0;
    std::function<bool()> until;
    bool atEndOfFrame = false;
    bool ended = false;
  };

  struct promise_type;
  using Handle = coro::coroutine_handle<promise_type>;

  struct promise_type {
    // Hands control back to the awaiting sequence, if there is one.
    struct Return : coro::suspend_always {
      coro::coroutine_handle<> await_suspend(Handle self) noexcept { return self.promise().caller; }
    };
    // Runs an awaited sequence to its end.
    struct Call : coro::suspend_always {
      explicit Call(Handle sequence) : callee(sequence) {}
      Handle await_suspend(Handle caller) {
        callee.promise().caller = caller;
        callee.promise().progress = caller.promise().progress;
        return callee;
      }
      void await_resume() const { callee.promise().Rethrow(); }
      Handle callee;
    };

    StepSequence get_return_object() { return StepSequence{Handle::from_promise(*this)}; }
    coro::suspend_always initial_suspend() { return {}; }
    Return final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
    void Rethrow() const;

    coro::suspend_always await_transform(Seconds wait);
    coro::suspend_always await_transform(NextFrame);
    coro::suspend_always await_transform(EndOfFrame);
    coro::suspend_always await_transform(const Until& wait);
    Call await_transform(const StepSequence& callee) { return Call{callee.handle_}; }

    Progress* progress = nullptr;
    coro::coroutine_handle<> caller = coro::noop_coroutine();
    std::exception_ptr error;
  };

  StepSequence(StepSequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  StepSequence& operator=(StepSequence&&) = delete;
  ~StepSequence() {
    if (handle_) handle_.destroy();
  }

 private:
  friend class Scheduler;
  explicit StepSequence(Handle handle) : handle_(handle) {}

  Handle handle_;
};
