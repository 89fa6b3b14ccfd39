/*
 * Answers three bonus symbols with a timed opening that ends at the chip choice panel or the
 * animal start panel. Trigger either notes that the bonus must wait or saves the live flag, writes
 * the prize labels and starts the main sequence. That sequence starts a second one for the sounds
 * and music and, on animal machines, a third that clears the blackout. ResumeWaiting repeats a
 * trigger that had to wait, and RestoreLive writes back what the last trigger saved, so it belongs
 * after one that went through.
 */
#include "slot/controller/classic_bonus.h"

#include <iterator>

#include "core/keys.h"
#include "core/kit/qx_audio_manager.h"
#include "engine/engine.h"
#include "platform/random_source.h"
#include "slot/controller/scene_slot_game.h"

namespace QX {
namespace {

constexpr std::string_view kSymbolTags[]{"BonusSym", "BonusSymWild", "BonusSymTriple"};
constexpr std::string_view kLabelTag = "BTrigTxt";
constexpr int kFirstPrize = 45;   // shows as "0K" when the first label repeats the one before
constexpr int kNoPrize = 74'000;  // in place of a prize of 0 or less

// Leaves the object shown and its animator enabled, whatever their state was before.
void RestartAnimation(const Ref<Object>& object) {
  Hide(object);
  Show(object);
  if (const auto animator = object->Get<Animator>()) {
    animator->SetEnabled(false);
    animator->SetEnabled(true);
  }
  Hide(object);
  Show(object);
}

}  // namespace

ClassicBonus::LabelPrize ClassicBonus::PrizeOf(int draw) {
  using enum Prize;
  // By draw, from 0; a draw outside the table shows the commonest prize.
  static constexpr LabelPrize kByDraw[]{
      {Coins, 35'000},  {Coins, 35'000}, {Coins, 45'000}, {Coins, 35'000}, {Coins, 35'000},
      {Coins, 65'000},  {Coins, 35'000}, {Coins, 80'000}, {Coins, 35'000}, {Coins, 200'000},
      {Coins, 35'000},  {Coins, 25'000}, {Coins, 52'000}, {Coins, 52'000}, {Coins, 10'000},
      {Coins, 150'000}, {Previous, 0},   {Coins, 52'000}, {Coins, 52'000}, {Coins, 52'000},
      {Minor, 0},       {Coins, 52'000}, {Coins, 52'000}, {Major, 0}};
  // The table has 24 entries, so draws of 1 to 23 all index it directly; -1 or 24 would give
  // 35,000.
  if (draw < 0 || draw >= std::ssize(kByDraw)) return kByDraw[0];
  return kByDraw[draw];
}

void ClassicBonus::ClassyBonusSystemFuncRESET() {
  for (const Ref<Object>& label : game().scenes().FindAllByTag(kLabelTag)) {
    SetText(label->Get<Text>(), "BONUS");
  }
  for (const std::string_view tag : kSymbolTags) {
    for (const Ref<Object>& symbol : game().scenes().FindAllByTag(tag)) RestartAnimation(symbol);
  }
}

// The labels only show: no coin is paid from them.
void ClassicBonus::ClassyBonusSystemFunc() {
  // Carried from label to label within one call. After a draw of 7, which shows "80K", a draw of
  // 16 shows "80K" again.
  TrigBtextInt = kFirstPrize;
  for (const Ref<Object>& label : game().scenes().FindAllByTag(kLabelTag)) {
    RandmTrigInt = random().Between(1, 23);
    const LabelPrize prize = PrizeOf(RandmTrigInt);
    std::string text;
    if (prize.kind == Prize::Minor || prize.kind == Prize::Major) {
      const bool minor = prize.kind == Prize::Minor;
      // The counter's amount is kept although the label shows a word, so a repeat after a minor
      // jackpot of 120,000 reads "120K".
      TrigBtextInt = store().Get(minor ? keys::kMinorCoinsCount : keys::kMajorCoinsCount);
      text = minor ? "MINOR" : "MAJOR";
    } else {
      if (prize.kind == Prize::Coins) TrigBtextInt = prize.coins;
      // Table prizes are all positive, so this catches a repeat that follows a jackpot counter of
      // 0 or less.
      if (TrigBtextInt <= 0) TrigBtextInt = kNoPrize;
      text = std::to_string(TrigBtextInt / 1'000) + "K";
    }
    SetText(label->Get<Text>(), text);
  }
  for (const Ref<Object>& symbol : game().scenes().FindAllByTag(kSymbolTags[0])) {
    if (const auto animator = symbol->Get<Animator>()) {
      animator->SetEnabled(false);
      animator->SetEnabled(true);
      animator->SetFlag("Run", true);
    }
  }
}

void ClassicBonus::Trigger() {
  if (scene.animal.running() || scene.gods.BonusRuns()) {
    // A single flag, so several triggers during the wait open one bonus afterwards. If the other
    // bonus still runs when ResumeWaiting calls, the flag is simply set again.
    waiting_ = true;
    return;
  }
  Show(scene.InBonusGameGate);
  // Must be read before the next line can overwrite it with 1, or RestoreLive would give back the
  // wrong value.
  liveBeforeTrigger_ = store().Get(keys::kBonusGameNowLive);
  if (result().InFreeSpin()) store().Set(keys::kBonusGameNowLive, 1);
  ClassyBonusSystemFunc();
  Restart(&ClassicBonus::BonusMenuCallClassicSystemBonus);
}

void ClassicBonus::ResumeWaiting() {
  if (std::exchange(waiting_, false)) Trigger();
}

void ClassicBonus::RestoreLive() const { store().Set(keys::kBonusGameNowLive, liveBeforeTrigger_); }

// The light and the banner come 2.5 s after the trigger and the panel at 7 s. The sounds run in a
// sequence of their own, so they do not delay it.
StepSequence ClassicBonus::BonusMenuCallClassicSystemBonus() {
  Sound(Clip::BonusTrigger);
  co_await Seconds{2.5};
  Show(scene.NeonLightSet[neon::kBonusLight]);
  if (machineBonusMachine) HideMachineBonusOverlays();
  Show(PassBonusFireText);
  if (CommonFlasher2020PAss) Show(BlackoutAnimShder2020Pass);
  Sound(Clip::BonusBanner);
  Restart(&ClassicBonus::BonusStartSoundFunc);
  co_await Seconds{4.5};
  Hide(PassBonusFireText);
  Show(scene.SpecialDownBarObj);
  if (!animalMachine) {
    Show(scene.WInCommenPackAnimSet[win_anim::kChipChoicePanel]);
    Hide(BlackoutAnimShder2020Pass);  // the panel dims the reels itself
    co_return;
  }
  // The animal games refuse to start without this gate, so it is set before their start panel can
  // be pressed.
  store().Set(keys::kAnimalBonusGate, 1);
  if (!scene.animal.BonusResultPanelANimal) co_return;
  Show(scene.animal.BonusResultPanelANimal, CommonFlasher2020PAss);
  if (CommonFlasher2020PAss) Show(BlackoutAnimShder2020Pass);
  // Flash and blackout stay for 2 s over the start panel; the chip branch above has already
  // returned and does without this.
  Restart(&ClassicBonus::CommonSHdareBlackoutFlasherAutoHideFunc);
}

// A run of the machine's own bonus may be under way: its teasers, frames and ladder make way.
void ClassicBonus::HideMachineBonusOverlays() const {
  MachineBonus& run = scene.machineBonus;
  if (scene.LongVampIConsSymbols[vamp_icon::kTeasers]) {
    Hide(scene.LongVampIConsSymbols, run.LuxeryLifeBonusSystemIcons[bonus_cell::kBonusFrame]);
  }
  if (run.kind == MachineBonusKind::RisingMultiplier) {
    // Skips the first line, which stays as it is.
    Hide(std::span{run.ProgressiveMutyplyLines}.subspan(1));
  }
}

StepSequence ClassicBonus::BonusStartSoundFunc() {
  co_await Seconds{2};
  QXAudioManager::SoundPlayMainLoperEnd(game());
  QXAudioManager::SoundPlayLoperEnd(game());
  Sound(Clip::BonusStart);
  // Counted from the trigger, the start sound plays at 4.5 s and the music loop begins at 12.5 s,
  // when the panel has been open for 5.5 s.
  co_await Seconds{8};
  PlayMusic();
}

void ClassicBonus::PlayMusic() const {
  // A machine that names no music gets the audio manager's default bonus loop.
  if (music.empty()) return QXAudioManager::SoundPlayBonusLoper(game());
  QXAudioManager::SoundPlayBonusLoper(game(), music);
}

StepSequence ClassicBonus::CommonSHdareBlackoutFlasherAutoHideFunc() {
  co_await Seconds{2};
  Hide(CommonFlasher2020PAss, BlackoutAnimShder2020Pass);
}

}  // namespace QX
