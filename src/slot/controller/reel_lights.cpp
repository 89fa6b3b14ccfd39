/*
 * Follows the reels of a spin by counting their stops, and turns each count into lights and
 * sounds. With a system bonus on, a stop first marks a landed bonus symbol, then the suspense
 * lights move on to the next reel. OnSpinEnd clears the count for the next spin.
 */
#include "slot/controller/reel_lights.h"

#include "core/keys.h"
#include "platform/ranges.h"
#include "slot/controller/scene_slot_game.h"

namespace QX {

using namespace neon;

void ReelLights::Reset() {
  Hide(Entries(scene.NeonLightSet, kBonusReels, kReels), scene.NeonLightSet[kBonusLight],
       Entries(scene.BonusTriigerSet, trigger::kFrames, kReels), FireZeusSets);
}

void ReelLights::OnReelStop() {
  ++ReelBostIter;
  if (store().IsSet(keys::kSystemBonusGame)) {
    MarkBonusReel();
    CheckZeus();
  }
  Anticipate();
  Sound(Clip::ReelStop);
}

void ReelLights::MarkBonusReel() {
  // The stop is already counted, so the third stop gives reel 2. A reel's entry in the row equals
  // its own index when it is to be marked.
  const int reel = ReelBostIter - 1;
  if (reel >= kReels || store().Get(keys::kSlamRow[reel]) != reel) return;
  Sound(Clip::BonusLanded);
  Show(scene.NeonLightSet[kBonusReels + reel], scene.BonusTriigerSet[trigger::kFrames + reel]);
}

void ReelLights::CheckZeus() {
  // One of the first two reels must carry its mark.
  const bool early = store().Get(keys::kSlamRow[0]) == 0 || store().Get(keys::kSlamRow[1]) == 1;
  if (early && store().IsSet(keys::kZeusGameGate) &&
      store().Get(keys::kBonusWIld3xSymbolCountWOn) >= 2) {
    Show(FireZeusSets);
  }
}

void ReelLights::Anticipate() {
  const int stopped = ReelBostIter;
  // Suspense needs the boost count to match the stops. At 2 of 2, reels three to five light up and
  // the last two also show as waiting.
  if (stopped >= 2 && store().Get(keys::kBoostreelCount) == stopped) {
    Sound(Clip::Anticipation);
    Light({kSuspense, kFifthReel});
    if (stopped <= 3) Light({kFourthReel, kFifthWaits});
    if (stopped == 2) Light({kThirdReel, kFourthWaits});
  }
  // Runs after the lighting above, because PassOn reads whether the next reel is lit.
  if (stopped == 3) PassOn(kThirdReel, kFourthReel, kFourthWaits);
  if (stopped == 4) PassOn(kFourthReel, kFifthReel, kFifthWaits);
}

void ReelLights::PassOn(Index stopped, Index next, Index nextWaits) {
  Light({stopped}, false);
  if (!IsShown(scene.NeonLightSet[next])) return;
  Light({nextWaits}, false);
  Sound(Clip::Anticipation);
}

void ReelLights::OnSpinEnd() {
  ReelBostIter = 0;
  Light({kSuspense, kThirdReel, kFourthReel, kFourthWaits, kFifthWaits}, false);
  // A marker still shown keeps the fifth reel's light on.
  if (rng::none_of(Entries(scene.BonusTriigerSet, trigger::kMarkers, kReels), IsShown)) {
    Light({kFifthReel}, false);
  }
}

void ReelLights::LightUp() {
  Light({kBonusLight});
  Hide(Entries(scene.BonusTriigerSet, trigger::kFrames, kReels));
}

void ReelLights::Light(std::initializer_list<Index> lights, bool lit) {
  for (const Index light : lights) SetShown(scene.NeonLightSet[light], lit);
}

}  // namespace QX
