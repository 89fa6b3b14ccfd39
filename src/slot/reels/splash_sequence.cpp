/*
 * Walks through the kinds of splash in their order: Begin sets which are due, Step passes over a
 * kind or holds at it, and End releases the one held.
 */
#include "slot/reels/splash_sequence.h"

namespace QX {
namespace {

SplashType After(SplashType type) { return static_cast<SplashType>(static_cast<int>(type) + 1); }

}  // namespace

void SplashSequence::Clear() {
  SplashCount = {};
  InSplashShow = false;
}

void SplashSequence::Begin(const Due& due) {
  SplashCount = due;
  SplashActive = After(SplashType::None);
}

SplashType SplashSequence::Step(bool anyShown) {
  if (SplashActive == SplashType::Max) return SplashType::Max;
  // Begin must have run: until then SplashActive is None, whose -1 makes the array's at() throw.
  if (!IsDue(SplashActive) || !anyShown) {
    SplashActive = After(SplashActive);
    return SplashType::None;
  }
  InSplashShow = true;
  return SplashActive;
}

void SplashSequence::End(SplashType type) {
  if (!InSplashShow || SplashActive != type) return;
  SplashActive = After(type);
  InSplashShow = false;
}

}  // namespace QX
