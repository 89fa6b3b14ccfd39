/*
 * Runs a spin's scatter reveal step by step, decides whether it triggers, and leads a trigger
 * through the lightning to the pick screen. ClearOnSpinButon resets the counters, then
 * RandomGeneratorReloader and RandomGenerator call each other until step 6 hands the count to
 * Evaluate. Two scatters may go on to FinalBonusWinInBoost, three to FinalBonusWinNormal, and both
 * can reach CallTheGods. These sequences share the path flags, which a new spin clears, so a
 * sequence that waited must set its flag again before the lightning checks it.
 */
#include "bonus/gods/god_trigger.h"

#include "bonus/gods/icon_changer_script.h"
#include "core/keys.h"
#include "core/kit/qx_audio_manager.h"
#include "engine/animation/animator.h"
#include "platform/random_source.h"
#include "platform/ranges.h"

namespace QX {
namespace {

constexpr int kRevealReels = 4;  // the steps that may show a scatter on reels 1 to 4
constexpr int kEvaluationStep = 6;
constexpr double kStepSeconds = 0.57;
constexpr int kBoostHit = 5;  // of a draw from 2 to 7

void Play(Game& game, Clip clip) { QXAudioManager::SoundPlay(game, clip); }

bool Holds(const std::function<bool()>& condition) { return condition && condition(); }

}  // namespace

GodTrigger::GodTrigger(IconCHangerScript& owner) : Feature(owner), gods(owner) {}

bool GodTrigger::OtherBonusRuns() const {
  return store().Get(keys::kMagicBonusGameOn) == 1 || store().Get(keys::kCleoBonusGameON) == 1;
}

void GodTrigger::ClearOnSpinButon() {
  if (!gods.switchedOn) return;
  // The step count must go back to 0 for a new reveal; left at 6, the next step would be 7 and
  // RandomGenerator would return at once.
  WinPathGate = BonusWinCount = RandomLoopGateTwo = BonusBoostWIn = BonusDirectWIn = 0;
  BonusGameSelectedType = 1;
  Show(gods.LongAnimSheetSet[god_sheet::kIdle]);
  Hide(std::span{gods.LongAnimSheetSet}.first(god_sheet::kIdle),
       std::span{gods.LongAnimSheetSet}.subspan(god_sheet::kLong), gods.BonusIconSet);
  Restart(&GodTrigger::ResetClearAuto);
  MagicBonusGameon = store().Get(keys::kMagicBonusGameOn);
  if (MagicBonusGameon != 1) CleoBonusGameON = store().Get(keys::kCleoBonusGameON);
}

StepSequence GodTrigger::ResetClearAuto() {
  co_await Seconds{1.5};
  Hide(std::span{gods.LongAnimSheetSet}.first(god_sheet::kIdle + 1));
}

void GodTrigger::RandomGeneratorReloader() {
  if (!gods.switchedOn || pending_ || store().Get(keys::kBonusGameNowLive) != 0) return;
  ++RandomLoopGateTwo;
  Restart(&GodTrigger::RandomGenerator);
}

// Plays one step for each call: the wait, one draw, then the next step through
// RandomGeneratorReloader, which repeats its checks. Six steps of 0.57 s put the evaluation about
// 3.4 s after the start.
StepSequence GodTrigger::RandomGenerator() {
  if (store().Get(keys::kBonusGameNowLive) != 0 || RandomLoopGateTwo > kEvaluationStep) co_return;
  co_await Seconds{kStepSeconds};
  RandomRaw = random().Between(1, 7);
  const int step = RandomLoopGateTwo;
  // Step 2 looks at reel 1 and wants a draw of 1, and so on up to step 5 and reel 4.
  if (step >= 2 && step <= kRevealReels + 1 && RandomRaw == step - 1) RevealScatter(step - 1);
  if (step == kEvaluationStep) Evaluate();
  if (step < kEvaluationStep) RandomGeneratorReloader();
}

// Reel 2 is never held back, reels 1 and 3 need a machine without another bonus or free spins, and
// reel 4 shows regardless but counts only without the magic bonus and the free spins. So at most 2
// can count under the Cleo bonus alone, and at most 1 under the magic bonus or the free spins.
void GodTrigger::RevealScatter(int reel) {
  const bool magic = store().Get(keys::kMagicBonusGameOn) == 1;
  const bool freeSpins = IsShown(gods.FreeSpinGate);
  bool shown = true, counted = true;
  if (reel == 1 || reel == 3) shown = counted = !OtherBonusRuns() && !freeSpins;
  if (reel == 4) counted = !magic && !freeSpins;
  if (!shown) return;
  Show(gods.BonusIconSet[god_icon::kScatters + reel - 1],
       gods.LongAnimSheetSet[god_sheet::kLong + reel - 1],
       gods.BonusIconSet[god_icon::kGlows + reel - 1]);
  if (!counted) return;
  ++BonusWinCount;
  Play(game(), BonusWinCount == 1 ? Clip::BonusLanded : Clip::Reveal);
  if (BonusWinCount >= 3) Play(game(), Clip::BonusTrigger);
}

void GodTrigger::Evaluate() {
  if (WinPathGate != 0) return;
  const bool free = !OtherBonusRuns();
  const auto glows = std::span{gods.BonusIconSet}.subspan(god_icon::kGlows, kRevealReels);
  if (BonusWinCount == 2) {
    WinPathGate = 1;
    if (free) Show(gods.BonusIconSet[god_icon::kBoostSign]);
    if (free) Play(game(), Clip::Anticipation);
    if (gods.toggleAutoSpin) gods.toggleAutoSpin->SetOn(false);
    Show(glows);
    if (free) {
      Hold(true);
      Restart(&GodTrigger::FinalBonusWinInBoost);
    }
  } else if (BonusWinCount >= 3) {
    WinPathGate = 1;
    if (gods.toggleAutoSpin) gods.toggleAutoSpin->SetOn(false);
    Show(glows, gods.BonusIconSet[god_icon::kFifthGlow]);
    // Only a free machine can count three, so the cover always has its lightning to follow.
    if (free) {
      Show(gods.InBonusGameGate);
      Hold(true);
      Restart(&GodTrigger::FinalBonusWinNormal);
    }
  } else if (rng::any_of(std::span{gods.BonusIconSet}.first(kRevealReels), IsShown) &&
             !IsShown(gods.BonusIconSet[god_icon::kBoostSign])) {
    ClearReveal();
  }
}

// Leaves the boost sign alone: the ranges stop before it and resume after it at kGlows.
// FinalBonusWinInBoost hides the sign itself.
void GodTrigger::ClearReveal() {
  Hide(std::span{gods.BonusIconSet}.first(god_icon::kBoostSign),
       std::span{gods.BonusIconSet}.subspan(god_icon::kGlows),
       std::span{gods.LongAnimSheetSet}.subspan(god_sheet::kLong));
  BonusWinCount = 0;
  gods.ShowIdleSheet();
}

StepSequence GodTrigger::FinalBonusWinInBoost() {
  BonusBoostWIn = 1;
  co_await Seconds{5};
  if (MachineIsTaken()) co_await WaitItsTurn();
  // Set again because WaitItsTurn and ClearOnSpinButon both zero it, and LightningEffectAnim does
  // nothing without it.
  BonusBoostWIn = 1;
  // The first sequence to get here finds 1 and leaves 0, so a second one ends without effect.
  if (BonusGameSelectedType != 1) co_return;
  BonusGameSelectedType = 0;
  Hide(gods.BonusIconSet[god_icon::kBoostSign]);
  // One of the six values from 2 to 7 hits; a draw of 3, say, clears the reveal and releases the
  // spins.
  if (random().Between(2, 7) != kBoostHit) {
    ClearReveal();
    Hold(false);
    co_return;
  }
  Show(gods.InBonusGameGate, gods.BonusIconSet[god_icon::kFifthGlow],
       gods.BonusIconSet[god_icon::kFifthScatter], gods.LongAnimSheetSet[god_sheet::kLong + 4]);
  CallTheGods(&GodTrigger::LightningEffectAnim);
}

StepSequence GodTrigger::FinalBonusWinNormal() {
  BonusDirectWIn = 1;
  co_await Seconds{2};
  if (MachineIsTaken()) {
    // The free spins need the reels, and another bonus keeps the cover as it likes.
    if (!Holds(gods.coverTaken)) Hide(gods.InBonusGameGate);
    co_await WaitItsTurn();
    Show(gods.InBonusGameGate);
  }
  BonusDirectWIn = 1;
  if (BonusGameSelectedType != 1) co_return;
  BonusGameSelectedType = 0;
  CallTheGods(&GodTrigger::LightningEffectAnimTwo);
}

void GodTrigger::CallTheGods(StepSequence (GodTrigger::*lightning)()) {
  Play(game(), Clip::BonusLoop);
  Play(game(), Clip::Fanfare);
  for (const Ref<Object>& icon : std::span{gods.BonusIconSet}.first(god_icon::kBoostSign)) {
    SetFlag(icon, "Runb", true);
  }
  // The bonus total starts from 0 here, ahead of the first visit; LightningAgain does not pass
  // through this, so later visits leave the total alone.
  store().Set(keys::kBonusGameTotalWin, 0);
  Restart(lightning);
  Restart(&GodTrigger::GorillaSoundFunc);
}

bool GodTrigger::MachineIsTaken() const {
  return IsShown(gods.FreeSpinGate) || OtherBonusRuns() || Holds(gods.reelsTaken) ||
         Holds(gods.coverTaken);
}

// The machine's own free spins, or another bonus, play first; their spins may not take the trigger.
StepSequence GodTrigger::WaitItsTurn() {
  Hide(gods.spinHold);  // the trigger itself stays pending, so no reveal draws another
  co_await Until([this] { return !MachineIsTaken(); });
  // Spins were let through during the wait. The hold returns before the lightning, and the
  // selection goes back to 1 so that the waiting caller passes its own check.
  Hold(true);
  BonusGameSelectedType = 1;
  BonusBoostWIn = BonusDirectWIn = 0;
}

StepSequence GodTrigger::GorillaSoundFunc() {
  co_await Seconds{2.7};
  Play(game(), Clip::GodTheme);
}

// Sets the flags of the direct path, because LightningEffectAnimTwo does nothing unless that
// path's flag alone is up.
void GodTrigger::LightningAgain() {
  BonusBoostWIn = 0;
  BonusDirectWIn = 1;
  Restart(&GodTrigger::LightningEffectAnimTwo);
}

StepSequence GodTrigger::LightningEffectAnim() {
  if (BonusBoostWIn == 1 && BonusDirectWIn == 0) co_await Lightning();
}

StepSequence GodTrigger::LightningEffectAnimTwo() {
  if (BonusDirectWIn == 1 && BonusBoostWIn == 0) co_await Lightning();
}

// Takes 11 s in all, 5 + 4 + 1 + 1, before the pick screen starts.
StepSequence GodTrigger::Lightning() {
  auto& assets = gods.BonusGameAssetSets;
  Show(assets[god_asset::kSky], assets[god_asset::kBolts], gods.LightningEffectSet);
  gods.EnableButtons(false);
  Show(assets[god_asset::kBonusLayer]);
  Hold(false);  // the screen of the bonus covers the machine from here
  co_await Seconds{5};
  Play(game(), Clip::Fanfare);
  Play(game(), Clip::Finale);
  co_await Seconds{4};
  Hide(gods.LightningEffectSet);
  Show(assets[god_asset::kFirstFlash], assets[god_asset::kSecondFlash]);
  co_await Seconds{1};
  Show(assets[god_asset::kThirdFlash]);
  Hide(assets[god_asset::kFirstFlash], assets[god_asset::kSecondFlash]);
  co_await Seconds{1};
  gods.ShowIdleSheet();
  gods.pick.StartPickScreen();
}

void GodTrigger::Hold(bool hold) {
  pending_ = hold;
  SetShown(gods.spinHold, hold);
}

void GodTrigger::FollowFreeSpins() {
  if (IsShown(gods.FreeSpinGate)) Hide(gods.BonusIconSet[god_icon::kBoostSign]);
}

}  // namespace QX
