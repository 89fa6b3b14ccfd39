/*
 * Counts down the holders of a Life, which a target shares with its Refs, and frees it with the
 * last.
 */
#include "engine/scene/ref.h"

#include <stdexcept>

void Tracked::Release(Life* life) {
  if (--life->holders == 0) delete life;
}

void Tracked::ThrowGone() {
  throw std::logic_error("used a reference that was never bound or whose object is gone");
}
