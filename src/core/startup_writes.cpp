/*
 * Fills the preference store with the values that later scenes start from. Launch resets the
 * passing state on every start, calls FirstRun only while kDbStarter is absent, and settles owed
 * bonuses last. FirstRunWithoutPreloader makes the same check, and FirstRun writes kDbStarter
 * itself, so whichever comes first does the work and the other skips it. LobbyFirstRun and
 * RewardStart each have a marker of their own. Later writes replace earlier ones, so the order of
 * the calls matters.
 */
#include "core/startup_writes.h"

#include "core/ad_context.h"
#include "core/balance.h"
#include "core/binary_date.h"
#include "core/keys.h"
#include "core/owed_bonus.h"
#include "engine/game.h"

namespace startup {
namespace {

using namespace keys;

// The end of the first level's bar; UserData::AddExperience doubles it at each level.
constexpr double kFirstLevelExperience = 1'000;

// Takes the keys as a pack because they may differ in type, which one array could not hold.
void Zero(PreferenceStore& store, const auto&... keys) { (store.Set(keys, 0), ...); }

void SetAll(PreferenceStore& store, const auto& family, auto value) {
  for (const auto& key : family) store.Set(key, value);
}

void FirstRun(Game& game, int wheelChips) {
  PreferenceStore& store = game.store();
  balance::RaiseTo(game, kStartingCoins, "first run");
  // kDbStarter gets the value 0, but it is its presence that marks the first run as done.
  Zero(store, kDbStarter, kExperience, kLastLevelExperience, kVipPoints, kGlobalTimerGate,
       kLiveScoreLoopUpdate, kTournmntReportCloseGate, kLogINMethGustTr, kFbBonusGate,
       kFbBonusGateTwo, kLevelBonusNow, kClaimedHour, kTodayRewardsReady, kFirstLogGate,
       kHourBonsHourTimer, kHourBonsMinutsTimer, kReadyHourBonusGate, kWelcomeBonusGate,
       kFBLoggedFirstTimeGateTwo);
  store.Set(kLevel, 1);
  store.Set(kExperienceToLevel, kFirstLevelExperience);
  store.Set(kPlayFabIDPassDB, "0");
  store.Set(kSoundsGateMain, 1);
  store.Set(kChipsWhl, wheelChips);
  store.Set(kGateBoosterLevel, 1);
  store.Set(kGiftCoupneGate, 1);
  SetAll(store, kSlotMchn, 0);
  store.SetIfMissing(kFBLoggedFirstTimeGate, 0);
}

}  // namespace

void ShowStoredBalance(Game& game) { game.store().Set(kMainBalance, balance::Stored(game)); }

void Launch(Game& game) {
  PreferenceStore& store = game.store();
  Zero(store, kOnetimeHrCollectButtngate, kLBoardLogged, kResentPlydMID, kBonusGmCount,
       kBonusGameAnimStart, kBonusGameNowLive, kJackpotWinState, kStartRunGate, kMagicBonusGameOn,
       kCleoBonusGameON);
  // No bonus survives a launch: one that a killed game left running would stay flagged forever
  // outside the kit machines, whose entry is the only other place that clears it.
  store.Set(kAnimalBonusGate, 0);
  store.Set(kAppVersionID, kAppVersion);
  store.Set(kBonusGMFreeSpinsCount, 12);
  store.Set(kLoopLockIcoAnim, 4);
  store.Set(kJackpotCoinsCount, 12'652'387);
  store.Set(kJackpotMachnId, 4);
  store.Set(kGrandWInP, 74);
  store.Set(kMajorWinP, 60);
  store.Set(kMinorWinP, 50);
  store.Set(kGameThemeID, 1);
  SetAll(store, kMagicBonusLoc, 20);
  store.Set(kCleoBonusGameCount, 11);

  // Asks whether the key exists, not what it holds, since FirstRun stores 0 there.
  if (!store.Has(kDbStarter)) {
    FirstRun(game, /*wheelChips=*/3);
    store.Set(kFBLOGbuttonFirstTimeLOck, 0);
    store.Set(kLevelUpBarValue, 100);
    store.Set(kTutorialGate, 1);
    NoteAdContext(store, AdContext::FirstRun);
  }

  Zero(store, kNoCOnnectionGate, kLogINMethGustTr);
  store.Set(kEnteringGameNowGate, 1);
  store.Set(kActiveLiveMachneID, 2);
  // Fills the gate for a store that skipped the block above, such as one begun by
  // FirstRunWithoutPreloader; a value already there stays.
  store.SetIfMissing(kTutorialGate, 1);
  // The records it pays are not among the keys reset above, so what a cut-off bonus had won is
  // still there.
  owed_bonus::Settle(game);
}

bool FirstRunWithoutPreloader(Game& game) {
  // The preloader's own first run may have come before, and repeating it would put the level and
  // experience back to the start.
  if (game.store().Has(kDbStarter)) return false;
  FirstRun(game, /*wheelChips=*/5);
  return true;
}

void Login(PreferenceStore& store) {
  store.Set(kLogINMethGustTr, 0);
  SetAll(store, kGameTimeSV, kTimeBonusPeriod);
}

void SkipRoad(Game& game) {
  ShowStoredBalance(game);
  game.store().Set(kPrivacyAgrredGate, 1);
  Launch(game);
  Login(game.store());
  // Must come last: both Launch and Login set this key to 0.
  game.store().Set(kLogINMethGustTr, 1);
}

void LobbyFirstRun(Game& game) {
  PreferenceStore& store = game.store();
  // Any text in kWelcomeBongate marks the visit as done; the "1" written below is that mark.
  if (!store.Get(kWelcomeBongate).empty()) return;
  if (store.Get(kSysString).empty()) {
    store.Set(kSysString, BinaryDateText(game.platform().clock.LocalNow()));
  }
  store.Set(kLastLevelExperience, 0);
  store.Set(kExperienceToLevel, kFirstLevelExperience);
  store.Set(kWelcomeBongate, "1");
  store.Set(kLevel, 1);
  // Matches the level just stored, so UserData::UpdateUserInfo sees no level gained and pays no
  // bonus.
  store.Set(kMainLevel, 1);
  balance::RaiseTo(game, kStartingCoins, "first lobby visit");
}

void Lobby(PreferenceStore& store) {
  Zero(store, kBonusGameNowLive, kBonusGmCount);
  store.Set(kFBLOGbuttonFirstTimeLOck, 1);
}

void KitMachineEntry(PreferenceStore& store, int machineId, int recentlyPlayedMarker) {
  // Replaces the defaults from Launch: the machine 4 gives way to the one entered, the active ID
  // goes from 2 to 5 and the theme from 1 to 4.
  store.Set(kJackpotMachnId, machineId);
  store.Set(kResentPlydMID, recentlyPlayedMarker);
  store.Set(kActiveLiveMachneID, 5);
  store.Set(kGameThemeID, 4);
  store.Set(kSystemBonusGame, 1);
  Zero(store, k3JackpSymblsActivated, kAnimalBonusGate, kBonusGameMultiplerXON,
       kBonusGameMultiplerXONDOUBLE, kBonusGameMultiplerXONTHIPLE, kBonusGameTotalWin,
       kBonusLockedCount, kManualBonusGame, kZeusGameGate);
}

void RewardStart(PreferenceStore& store) {
  // Reset on every call, unlike the claim values below, which are written only while kDebugTimePro
  // is missing.
  store.Set(kTodayRewardsReady, 0);
  store.SetIfMissing(kFirstLogGate, 0);
  store.SetIfMissing(kClaimedHour, 0);
  if (store.Has(kDebugTimePro)) return;
  // A claim long ago, so that a new player's first reward is due.
  store.Set(kDebugTimePro, 0);
  store.Set(kLastRewardTimePro, "2019-06-25T22:24:38.5400585+05:30");
  store.Set(kLastRewardPro, 5);
}

}  // namespace startup
