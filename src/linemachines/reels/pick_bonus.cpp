/*
 * Plays the pick bonus as two timed sequences around the player's clicks. Start opens the run,
 * BonusFade pays the VIP award and closes the picks when time is up, and ClickBonus collects
 * values until the picks are gone. Both ways out meet in CheckPicks, where ending_ lets
 * EndBonusGame start once; it credits the picks and gives the reels back. Frame only moves
 * opacities, music and the countdown toward what the sequences have set. running_ stays true from
 * Start to the last step and keeps the machine from spinning.
 */
#include "linemachines/reels/pick_bonus.h"

#include "core/keys.h"
#include "core/ledger.h"
#include "core/number_text.h"
#include "engine/engine.h"
#include "linemachines/reels/orvik_zevor.h"

namespace {

constexpr float kRayLength = 100;
constexpr std::size_t kStartSound = 3, kFadeSound = 4, kPickSound = 6, kEndSound = 7;
constexpr float kSecondBonusBase = 900;  // what a later bonus starts from
constexpr double kAwardSeconds = 2.1;    // from the award to the fade of the reels

}  // namespace

PickBonus::PickBonus(OrvikZevor& machine) : Feature(machine), machine_(machine) {}

void PickBonus::Start() {
  // Copied now, because BonusFade clears tempBonusState while picks may still be open.
  picks = tempBonusState;
  running_ = true;
  run_ = game().Shared<Ledger>().Begin(Earning::Kind::Run);
  picksEndAt_ = game().time() + kPickSeconds;
  Run(BonusFade());
}

StepSequence PickBonus::BonusFade() {
  OrvikZevor& m = machine_;
  // With the free spins sign on show, inBonusGame stays false: no item can be clicked, and the
  // sequence runs through to its end on time alone.
  if (!IsShown(m.FreeSpinsSet)) {
    Show(m.BonusGameGateMId, m.BonusAssetsSet, m.BonusAssetsSetText);
    inBonusGame = true;
    Hide(m.ReadyTextArrows, m.WinTextonBoard, m.BetAmountText, m.BetAmountTextNUmber);
  }
  ResetItems(inBonusGame);
  SetText(bonusInfo.bonusAmountText, std::to_string(picks));
  VipPoints = store().Get(keys::kVipPoints);
  m.AddCoins(lines::VipAward(VipPoints), "vip award", run_);
  // Clears the stored amount so that ClickBonus adds this bonus's picks from 0.
  store().Set(keys::kLinePickOwed, 0);
  m.PlaySound(kStartSound);
  co_await Seconds{kAwardSeconds};
  tempBonusState = 0;
  m.SetWinEffects(false);
  fadeValue = 0;
  m.PlaySound(kFadeSound);
  co_await Seconds{kPickSeconds - kAwardSeconds};
  picks = 0;
  // If the last pick came earlier, this does nothing: the ending takes 5 s, longer than the 4.1 s
  // for picks, so ending_ is still set.
  CheckPicks();
}

void PickBonus::ResetItems(bool pickable) {
  SetShown(bonusInfo.bonusInfoParent, pickable);
  for (BonusItemInfo& item : bonusInfo.bonusItemInfo) {
    item.valueOpacity = 0;
    if (!item.object) continue;
    if (const Ref<BonusObjectValue> value = item.object->Get<BonusObjectValue>()) {
      value->displayValue = false;
    }
    if (const Ref<Collider> collider = item.object->Get<Collider>()) collider->SetEnabled(pickable);
    SetShown(item.object->Child("Picture"), pickable);
  }
}

// False leaves the click to the machine's buttons. The caller must have checked that picks are
// left, since CheckPicks looks for exactly 0 and a negative count would not end the bonus.
bool PickBonus::ClickBonus(Vec2 point) {
  if (!bonusInfo.bonusCamera) return false;
  const auto hit = Raycast(game(), bonusInfo.bonusCamera->ScreenPointToRay(point), kRayLength);
  if (!hit || hit->object().tag != "Item") return false;
  const Ref<BonusObjectValue> value = hit->object().Get<BonusObjectValue>();
  if (!value) return false;
  machine_.PlaySound(kPickSound);
  bonusWinnings += value->Value;
  // What the picks have won is kept for the next launch, should the bonus be cut off.
  store().Add(keys::kLinePickOwed, value->Value);
  value->displayValue = true;
  // Without its collider, an item cannot be picked and paid twice.
  hit->collider->SetEnabled(false);
  SetShown(hit->object().Child("Picture"), false);
  --picks;
  SetText(bonusInfo.bonusAmountText, std::to_string(picks));
  CheckPicks();
  return true;
}

void PickBonus::CheckPicks() {
  if (picks != 0 || ending_) return;
  ending_ = true;
  ClosePicks();
  Run(EndBonusGame());
}

// Leaves displayValue alone, which is why the picked values stay readable until ResetItems clears
// them a second later.
void PickBonus::ClosePicks() {
  Hide(machine_.BonusAssetsSetText);
  for (BonusItemInfo& item : bonusInfo.bonusItemInfo) {
    if (!item.object) continue;
    if (const Ref<Collider> collider = item.object->Get<Collider>()) collider->SetEnabled(false);
    Hide(item.object->Child("Picture"));
  }
}

StepSequence PickBonus::EndBonusGame() {
  OrvikZevor& m = machine_;
  co_await Seconds{1};
  picks = 0;
  ResetItems(false);
  co_await Seconds{2};
  for (BonusItemInfo& item : bonusInfo.bonusItemInfo) item.valueOpacity = 0;
  m.PlaySound(kEndSound);
  // Must precede the stop of the music below, because Frame restarts a silent track as long as
  // inBonusGame is set.
  inBonusGame = false;
  co_await Seconds{1};
  Hide(m.BonusAssetsSet, m.BonusAssetsSetText);
  Show(m.BetAmountText, m.BetAmountTextNUmber);
  if (!IsShown(m.FreeSpinsSet)) Show(m.ReadyTextArrows);
  // Comes at least 4 s after Start, so it always follows the fade-out that BonusFade sets at 2.1
  // s.
  fadeValue = 1;
  m.AddCoins(bonusWinnings, "line pick", run_);
  // The stored amount is dropped only after the coins have been credited.
  store().Set(keys::kLinePickOwed, 0);
  if (m.totalPayout > 0) m.SetWinEffects(true);
  // Picks of 500 and 300 pay 800 in the first bonus and 1,700 in a later one.
  bonusWinnings = kSecondBonusBase;
  m.RefreshDisplays();
  co_await Seconds{1};
  if (bonusInfo.bonusBackground) {
    if (const Ref<AudioSource> music = bonusInfo.bonusBackground->Get<AudioSource>()) music->Stop();
  }
  for (const ReelInfo& reel : m.reelInfo) Show(reel.reel);
  // Cleared last, so the controls stay refused until the reels are shown again.
  running_ = ending_ = false;
  game().Shared<Ledger>().Finished(Played::LinePick, std::exchange(run_, {}));
}

void PickBonus::Frame() {
  const float step = frameTime();
  if (inBonusGame && picks > 0) {
    const double left = std::max(0.0, picksEndAt_ - game().time());
    // Rounds up, so the count starts at 5 for 4.1 s and shows 0 only when the time is over.
    SetText(timeLeftText, std::to_string(static_cast<int>(std::ceil(left))));
  }
  for (const Ref<Object>& faded : bonusInfo.fadeObjects) {
    if (!faded) continue;
    const float gap = fadeValue - faded->alpha;
    // Moves by at most the frame's seconds, so a full fade takes one second at any frame rate.
    faded->alpha += std::clamp(gap, -step, step);
  }
  if (inBonusGame && bonusInfo.bonusBackground) {
    if (const Ref<AudioSource> music = bonusInfo.bonusBackground->Get<AudioSource>()) {
      // The volume runs against the fade: the music rises to 1 as the fade objects go to 0.
      const float gap = 1 - fadeValue - music->volume();
      music->SetVolume(music->volume() + std::clamp(gap, -step, step));
      if (!music->IsPlaying() && !music->clip.empty()) music->Play();
    }
  }
  for (BonusItemInfo& item : bonusInfo.bonusItemInfo) {
    if (!item.object) continue;
    const Ref<BonusObjectValue> value = item.object->Get<BonusObjectValue>();
    const bool shows = inBonusGame && value && value->displayValue;
    // Closes a share of the remaining gap each frame, so a picked value appears quickly at first
    // and then ever more slowly.
    if (shows) item.valueOpacity += (1 - item.valueOpacity) * std::min(step, 1.f);
    if (const Ref<Object> label = item.object->Child("Value")) {
      label->SetShown(shows);
      label->alpha = item.valueOpacity;
      if (shows) SetText(label->Get<Text>(), AmountText(value->Value));
    }
  }
}
