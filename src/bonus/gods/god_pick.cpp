/*
 * Leads the player through the god bonus, from the intro through the picking of a box to the final
 * total. The menu sequence counts the visit and opens the gate for one pick; the pick stores an
 * outcome, whose panel appears after a wait. From that panel GoToBonusGameNow either hands over to
 * a god's free games or, on the end outcome, counts up the total. LightingEffectReloader leads
 * from a finished run to the next lightning, and closing the final panel resets the stored state
 * and raises ended.
 */
#include "bonus/gods/god_pick.h"

#include <fmt/format.h>

#include "bonus/gods/god_tables.h"
#include "bonus/gods/icon_changer_script.h"
#include "core/keys.h"
#include "core/kit/qx_audio_manager.h"
#include "core/ledger.h"
#include "core/number_text.h"
#include "engine/animation/animator.h"
#include "engine/game.h"

namespace QX {
namespace {

using namespace god_asset;
using namespace god_rules;

constexpr double kScreenSeconds = 6;  // the intro, and the boxes' arming
constexpr std::string_view kBoxPick = "BoxPikgt";

std::string BoxTag(int box) { return fmt::format("Pikbtn{}", box); }

void Play(Game& game, Clip clip) { QXAudioManager::SoundPlay(game, clip); }

}  // namespace

GodPick::GodPick(IconCHangerScript& owner) : Feature(owner), gods(owner) {}

StepSequence GodPick::BonusGameMenuFUnc() {
  auto& assets = gods.BonusGameAssetSets;
  Show(assets[kBolts], assets[kBonusLayer], assets[kIntro]);
  Hide(assets[kFirstFlash], assets[kSecondFlash], assets[kThirdFlash]);
  co_await Seconds{kScreenSeconds};
  Hide(assets[kIntroSky], assets[kIntroBolts]);
  gods.ShowIdleSheet();
  Hide(assets[kIntro]);
  Show(assets[kBoxScreen], assets[kBoxCounter]);
  // Comes before the gate opens, since PickBox needs GameCount to tell whether a box gives a god.
  CountVisit();
  Show(assets[kBoxTitle], assets[kBoxHint]);
  BonusSelectGate = 1;
  SetBoxFlags("Pikgt", false);
  Hide(assets[kIntroGlow]);
  co_await Seconds{kScreenSeconds};
  gods.ShowIdleSheet();
  Hide(assets[kIntro]);
  Show(assets[kBoxScreen], assets[kBoxTitle]);
}

// The visit is kept in the store between the runs of free games; past the last one it starts over.
void GodPick::CountVisit() {
  const int stored = store().Get(keys::kBonusGmCount);
  if (stored <= kLastVisit) {
    // A stored 0 shows ROUND 1 and stores 1. A stored kLastVisit shows one more than itself and
    // stores 0, so the next visit is round 1 again.
    GameCount = stored + 1;
    store().Set(keys::kBonusGmCount, GameCount > kLastVisit ? 0 : GameCount);
  } else {
    GameCount = stored;
    store().Set(keys::kBonusGmCount, 0);
  }
  SetText(visitText, fmt::format("ROUND {}", GameCount));
}

void GodPick::PickBox(int box) {
  if (BonusSelectGate != 1) return;
  // Closed before anything else, so a second click cannot replace the outcome; the menu sequence
  // opens it again.
  BonusSelectGate = 0;
  const int god = random().Between(1, kGods);
  // The box and the round decide whether a god comes at all, the draw only which one.
  const int outcome = GivesGod(box, GameCount) ? god : kEndOutcome;
  Play(game(), Clip::PickBox);
  store().Set(keys::kBonusGMID, outcome);
  PassingBonusGameID = store().Get(keys::kBonusGMID);
  if (const Ref<Object> picked = game().scenes().FindByTag(BoxTag(box))) {
    SetFlag(picked, "Pikgt", true);
  }
  Restart(&GodPick::BonusGameSelecedFinalANims);
}

StepSequence GodPick::BonusGameSelecedFinalANims() {
  auto& assets = gods.BonusGameAssetSets;
  store().Set(keys::kBonusGameMultilerCount, 1);
  // Set for the end outcome too; BonusGameResultFinal clears it when the final panel is closed.
  store().Set(keys::kBonusGameNowLive, 1);
  store().Set(keys::kBonusGMFreeSpinsCount, kGamesPerRun);
  SetText(BonusGMFreeSpinsCount, "FREE BONUS GAMES");
  const Outcome& outcome = OutcomeOf(PassingBonusGameID);
  SetText(BonusGMNametxt, outcome.name);
  SetText(BonusGMDescriptiontxt, outcome.description);
  if (GodSelectedIcon) GodSelectedIcon->SetSprite(outcome.icon);
  for (const Ref<Image>& image : outcomeImages) {
    if (image) image->SetSprite(outcome.icon);
  }
  if (outcome.id == kEndOutcome) {
    Hide(assets[kBoxCounter]);
    Play(game(), Clip::GodFinal);
  }
  co_await Seconds{kScreenSeconds};
  Play(game(), Clip::Fanfare);
  const Ref<Object> boxPick = game().scenes().FindByTag(kBoxPick);
  SetFlag(boxPick, kBoxPick, true);
  // GoToBonusGameNow does nothing until this panel shows, so the player cannot move on during the
  // wait above.
  Show(assets[kOutcomePanel]);
  SetBoxFlags("Pikbck", true);
  co_await Seconds{3};
  SetFlag(boxPick, kBoxPick, false);
  if (boxPick) {
    boxPick->scale += targetScale;
    Hide(boxPick);
  }
}

void GodPick::SetBoxFlags(std::string_view flag, bool value) {
  for (int box = 1; box <= kBoxes; ++box) {
    SetFlag(game().scenes().FindByTag(BoxTag(box)), flag, value);
  }
}

void GodPick::GoToBonusGameNow() {
  auto& assets = gods.BonusGameAssetSets;
  if (!IsShown(assets[kOutcomePanel])) return;  // its button is only there with the outcome
  Hide(assets[kPickBackdrop], assets[kBolts]);
  Play(game(), Clip::BonusTrigger);
  // The last run's marker would hold back the celebrations from here on.
  Hide(gods.runOverMarker);
  // Ids from 1 to kGods start a run of free games; any other id goes on to the final total.
  if (PassingBonusGameID >= 1 && PassingBonusGameID <= kGods) {
    Show(assets[kGodHandOff]);
    gods.ShowIdleSheet();
    Hide(assets[kOutcomePanel], assets[kBoxScreen]);
    gods.ClearOnSpinButon();
    Hide(gods.InBonusGameGate);
    store().Set(keys::kBonusGameAnimStart, 1);
    return;
  }
  store().Set(keys::kBonusGmCount, 0);
  store().Set(keys::kBonusGameAnimStart, 0);
  Play(game(), Clip::Fanfare);
  PassingBonusGameID = GameCount = 0;
  Hide(assets[kOutcomePanel], assets[kBoxScreen]);
  gods.ClearOnSpinButon();
  Hide(gods.InBonusGameGate);
  Show(assets[kFinalPanel], assets[kFinalExtras]);
  BonusGameWinTotal = store().Get(keys::kBonusGameTotalWin);
  BonusFinelWinItterator = 0;
  SetText(BonusFinalWinText, "0");
  Restart(&GodPick::FinelWinTimer);
}

void GodPick::LightingEffectReloader() {
  gods.EnableButtons(false);
  Show(gods.BonusGameAssetSets[kBonusLayer]);
  // The spins of the run were free: none may start before the next god takes over.
  Show(gods.InBonusGameGate);
  Restart(&GodPick::LightingEffectReloaderSLower);
}

StepSequence GodPick::LightingEffectReloaderSLower() {
  co_await Seconds{2};
  store().Set(keys::kBonusGMFreeSpinsCount, kGamesPerRun);
  gods.trigger.LightningAgain();
}

StepSequence GodPick::FinelWinTimer() {
  // Only the label moves here; nothing is paid. A total of 0 skips the loop and leaves the text as
  // it was.
  while (BonusFinelWinItterator < BonusGameWinTotal) {
    co_await Seconds{0.0001};
    BonusFinelWinItterator = NextFinalCount(BonusFinelWinItterator, BonusGameWinTotal);
    SetText(BonusFinalWinText, AmountText(BonusFinelWinItterator));
  }
}

void GodPick::testTestTestwin() {
  BonusGameWinTotal = store().Get(keys::kBonusGameTotalWin);
  // Counts on from where BonusFinelWinItterator stands, so a count that has already reached the
  // total changes nothing.
  Restart(&GodPick::FinelWinTimer);
}

void GodPick::BonusGameResultFinal() {
  auto& assets = gods.BonusGameAssetSets;
  // The panel is hidden below, so a second call stops here, and the bonus is reported as finished
  // once for each closing.
  if (!IsShown(assets[kFinalPanel])) return;
  gods.EnableButtons(true);
  Hide(assets[kBonusLayer]);
  store().Set(keys::kBonusGameNowLive, 0);
  store().Set(keys::kBonusGMFreeSpinsCount, kGamesPerRun);
  store().Set(keys::kBonusGameAnimStart, 0);
  store().Set(keys::kBonusGmCount, 0);
  Stop(&GodPick::FinelWinTimer);
  Hide(assets[kFinalExtras], assets[kFinalPanel]);
  game().Shared<Ledger>().Finished(Played::Gods);
  // The keys are back at rest before this is raised, so its listeners find the bonus no longer
  // live.
  gods.ended.Raise();
}

}  // namespace QX
