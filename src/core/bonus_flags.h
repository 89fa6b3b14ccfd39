#pragma once

#include "core/keys.h"

// Whether a bonus game has the reels: spins are then free, and none starts by itself.
inline bool BonusGameRuns(const PreferenceStore& store) {
  return store.Get(keys::kBonusGameNowLive) != 0 || store.IsSet(keys::kMagicBonusGameOn) ||
         store.IsSet(keys::kCleoBonusGameON);
}
