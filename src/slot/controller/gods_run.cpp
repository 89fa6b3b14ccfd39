/*
 * Carries a run of free games through its stages by means of stored keys and the scene's shared
 * counter. A press that finds the start key set opens a stage instead of a spin; SlowerSpinStart
 * then waits out the show, clears the key, sets the multiplier and has the scene press by itself.
 * An accepted spin takes one game off and may set the key again for the next stage. Once the
 * counter is 0, OnSpinEnd closes the ledger round and leaves the multiplier for AfterSpinEnd to
 * drop.
 */
#include "slot/controller/gods_run.h"

#include <fmt/format.h>

#include "bonus/gods/god_tables.h"
#include "bonus/gods/icon_changer_script.h"
#include "core/keys.h"
#include "engine/animation/animator.h"
#include "engine/game.h"
#include "slot/controller/scene_slot_game.h"

namespace QX {
namespace {

using namespace bonus_icon;

constexpr int kStageOpening = 20;  // games left, as the spin button sees them, during a show
// Not 0, so that presses start spins again and OnSpinEnd does not close the same run twice.
constexpr int kAfterRun = 21;
constexpr int kMostWilds = 6;

// The wild icons that the low light dims while the reels turn, and the glow of each when it wins.
constexpr std::array kLitWilds{0, 1, 2, 3, 4, 5, 12, 13, 8, 9};
struct WildGlow {
  int icon, glow;
};
constexpr std::array<WildGlow, 8> kGlowOfWild{
    {{0, 18}, {1, 19}, {2, 20}, {3, 21}, {4, 22}, {5, 23}, {8, 24}, {9, 25}}};

std::string_view GodName(int god) {
  switch (god_rules::GodKind(god)) {
    case 1:
      return "ZEUS";
    case 2:
      return "POSEIDON";
    case 3:
      return "ATHENA";
    case 4:
      return "HADES";
    default:
      return "ORVIK";
  }
}

}  // namespace

bool GodsRun::BonusRuns() const { return IConChangerPack && IConChangerPack->Busy(); }

bool GodsRun::OnPress() {
  Restart(&GodsRun::BonusSpinextHideAnimSlower);
  Restart(&GodsRun::BonusWintextHideAnimSlower);
  PassingBonsGameLiveGate = store().Get(keys::kBonusGameAnimStart);
  if (PassingBonsGameLiveGate != 1) return false;
  OpenStage();
  return true;
}

void GodsRun::OpenStage() {
  Sound(Clip::BonusStart);
  Show(scene.WildbonusIcoSet[kCurtain]);
  PassingBonusGameID = store().Get(keys::kBonusGMID);
  const int kind = god_rules::GodKind(PassingBonusGameID);
  // Kinds count from 1 and the array from 0, so kind 3 shows entry 2; a kind out of range shows no
  // god.
  if (kind >= 1 && kind <= god_rules::kGods) Show(godShows[kind - 1]);
  Sound(Clip::StageOpen);
  Show(scene.BonusMiddleAnimSets[middle::kStageBanner]);
  Hide(scene.BonusMiddleAnimSets[middle::kWinBanner]);
  // Covers the real count, which stays in the store until OnSpinAccepted copies it back less one.
  scene.BonusGMFreeSpinsCount = kStageOpening;
  stageOpens_ = true;
  // Later stages find the round still open, so the run's games are awarded only once.
  if (!round_) {
    Ledger& ledger = game().Shared<Ledger>();
    round_ = ledger.Begin(Earning::Kind::Run);
    ledger.Award(round_, store().Get(keys::kBonusGMFreeSpinsCount));
  }
  Restart(&GodsRun::SlowerSpinStart);
}

void GodsRun::SetMultiplier(int multiplier) {
  scene.record.bonusRewardCount = multiplier;
  store().Set(keys::kBonusGameMultilerCount, multiplier);
  SetText(BonusRewardText, fmt::format("X{}", multiplier));
}

bool GodsRun::ShowsWilds() const {
  return PassingBonusGameID == 2 || PassingBonusGameID == 4 || PassingBonusGameID == 5;
}

StepSequence GodsRun::SlowerSpinStart() {
  co_await Seconds{kShowSeconds};
  // Must be cleared before the press at the end, which would otherwise open this stage again.
  store().Set(keys::kBonusGameAnimStart, 0);
  PassingBonsGameLiveGate = 0;
  // The raised value is stored, so it grows with the stages: from a stored 1, god 1 plays the
  // first at X2 and the second at X3. The other gods' branches below overwrite it.
  SetMultiplier(store().Get(keys::kBonusGameMultilerCount) + 1);
  Hide(godShows, scene.WildbonusIcoSet[kCurtain]);
  Show(Entries(scene.BonusMiddleAnimSets, middle::kRunFrame, 2));
  // kWildSign is 10 and serves as the count here: entries 0 to 9 are hidden, and the sign at 10 is
  // handled on its own.
  Hide(Entries(scene.WildbonusIcoSet, kWilds, kWildSign));
  const int god = PassingBonusGameID;
  if (god == 1 || god == 3) Hide(scene.WildbonusIcoSet[kWildSign]);
  if (god == 3) SetMultiplier(random().Between(2, 10));
  SetText(BonusMultiTextTwo, "");
  if (ShowsWilds()) {
    Show(scene.WildbonusIcoSet[kWildSign]);
    PassingRandomWildIco = random().Between(2, kMostWilds);
    // God 2 multiplies by the number of wilds shown, gods 4 and 5 by twice that: 3 wilds give X3
    // or X6.
    if (god == 2) {
      SetMultiplier(PassingRandomWildIco);
    } else {
      PassingRandomWildIco = random().Between(2, kMostWilds);
      SetMultiplier(2 * PassingRandomWildIco);
      SetText(BonusMultiTextTwo, fmt::format("X{}", 2 * PassingRandomWildIco));
    }
    Show(Entries(scene.WildbonusIcoSet, kWilds, PassingRandomWildIco));
    Show(scene.WildbonusIcoSet[kDragon]);
    Restart(&GodsRun::DraggonANimCLose);
  }
  Show(scene.WInCommenPackAnimSet[win_anim::kStageMarker]);
  // This sequence is still running when it presses, so StageOpens would hold back its own press
  // without this.
  stageOpens_ = false;
  scene.SpinByItself();
}

StepSequence GodsRun::DraggonANimCLose() {
  co_await Seconds{4};
  Hide(scene.WildbonusIcoSet[kDragon]);
}

void GodsRun::SetLowLight(bool on) {
  for (const int icon : kLitWilds) SetFlag(scene.WildbonusIcoSet[icon], "lowgt", on);
}

void GodsRun::OnSpinAccepted() {
  if (store().Get(keys::kBonusGameNowLive) != 1) return;
  BonusGameLiveNowActive = 1;
  if (ShowsWilds()) SetLowLight(false);
  // The count drops as a game starts: with 12 stored, the first game shows 11 and the last one
  // turns at 0, which OnSpinEnd takes for the end of the run.
  const int left = store().Get(keys::kBonusGMFreeSpinsCount) - 1;
  game().Shared<Ledger>().PlayFreeGame(round_);
  // Only marks the stage as due; the next press opens it through OnPress.
  if (god_rules::StageDueAt(left)) store().Set(keys::kBonusGameAnimStart, 1);
  scene.BonusGMFreeSpinsCount = left;
  SetText(BonusGMFreeSpinText,
          fmt::format("{} {} FREE BONUS GAMES", left, GodName(PassingBonusGameID)));
  store().Set(keys::kBonusGMFreeSpinsCount, left);
}

void GodsRun::OnSpinEnd() {
  if (scene.BonusGMFreeSpinsCount != 0) return;
  // The last win is still to be paid with the run's multiplier, so resetting that waits for
  // AfterSpinEnd.
  runEnded_ = true;
  // Leaves round_ empty, which lets the next run's first stage begin a round of its own.
  game().Shared<Ledger>().Ended(std::exchange(round_, {}));
  Hide(scene.BonusMiddleAnimSets[middle::kCounterBanner]);
  Show(scene.BonusMiddleAnimSets[middle::kWinBanner]);
  if (IConChangerPack) IConChangerPack->LightingEffectReloader();
  // The stage's banner goes with its run, or it would dress every later win.
  Hide(Entries(scene.BonusMiddleAnimSets, middle::kRunFrame, 2),
       scene.BonusMiddleAnimSets[middle::kStageBanner],
       Entries(scene.WildbonusIcoSet, kWilds, kWildSign));
  scene.BonusGMFreeSpinsCount = kAfterRun;
}

void GodsRun::DressWin() {
  if (store().Get(keys::kBonusGameNowLive) != 1) return;
  const bool staged = IsShown(scene.BonusMiddleAnimSets[middle::kStageBanner]);
  if (!ShowsWilds()) {
    if (staged) Sound(Clip::GodWin);
    return;
  }
  SetLowLight(true);
  if (staged) Sound(Clip::WildWin);
  // Only wilds that the god has put on show get their glow.
  for (const auto [icon, glow] : kGlowOfWild) {
    if (IsShown(scene.WildbonusIcoSet[icon])) Show(scene.WildbonusIcoSet[glow]);
  }
}

void GodsRun::AfterSpinEnd() {
  if (!runEnded_) return;
  runEnded_ = false;
  scene.record.bonusRewardCount = 1;
}

StepSequence GodsRun::BonusSpinextHideAnimSlower() {
  co_await Seconds{1.3};
  store().Set(keys::kIFWinhave, 1);
  SetText(scene.record.BonusGMWinAmountTxt, "");
  // At 0 the run's last game is still under way, and the counter stays hidden.
  if (scene.BonusGMFreeSpinsCount != 0) {
    Show(scene.BonusMiddleAnimSets[middle::kCounterBanner]);
  }
}

StepSequence GodsRun::BonusWintextHideAnimSlower() {
  // The flag goes first, and the banner stays shown for 2.3 seconds before it is hidden.
  SetFlag(scene.BonusMiddleAnimSets[middle::kWinBanner], "WingtOut", true);
  co_await Seconds{2.3};
  Hide(scene.BonusMiddleAnimSets[middle::kWinBanner]);
}

}  // namespace QX
