/*
 * Answers what default value belongs to a stored key's name. The first call to DefaultOf builds a
 * map from the list of keys handed to Table, and later calls only search it. Each entry gets its
 * value from the key's type alone, so the list carries names and types but no chosen defaults. A
 * key added to the header must also be added to that list, or its name is answered as unknown.
 */
#include "core/keys.h"

#include <map>

namespace keys {
namespace {

using Defaults = std::map<std::string_view, PreferenceStore::Value>;

// The value takes the key's own type: an Int gives 0, a Float 0.0 and a String an empty text. The
// map holds views of the names, which stay valid because the keys are constants made from
// literals.
template <class T>
void Enter(Defaults& defaults, const Key<T>& key) {
  defaults[key.name] = T{};
}

// A family is entered key by key, since lookups use the names of its members: kSlotMchn becomes
// ten entries, "SlotMchn1" to "SlotMchn10".
template <class T, std::size_t Count>
void Enter(Defaults& defaults, const std::array<Key<T>, Count>& family) {
  for (const Key<T>& key : family) Enter(defaults, key);
}

// Takes single keys and families mixed in one list; overload resolution picks the matching Enter
// for each argument. The order of the list does not matter, as the map sorts by name.
Defaults Table(const auto&... keys) {
  Defaults defaults;
  (Enter(defaults, keys), ...);
  return defaults;
}

}  // namespace

std::optional<PreferenceStore::Value> DefaultOf(std::string_view name) {
  // Static, so the table is built once, and C++ makes that first construction safe between
  // threads.
  static const Defaults defaults = Table(
      kCoins, kMainBalance, kVipPoints, kLevel, kLevelUpBarValue, kExperienceToLevel, kExperience,
      kLastLevelExperience, kMainLevel, kChipsWhl, kLevelBonusNow, kDbStarter, kGambleBalance,
      kPrivacyAgrredGate, kAppVersionID, kEnteringGameNowGate, kNoCOnnectionGate, kTutorialGate,
      kJackpotMachnId, kActiveLiveMachneID, kGameThemeID, kSelectedLevel, kResentPlydMID,
      kSysString, kWelcomeBongate, kGateBoosterLevel, kSlotMchn, kGameTimeSV, kHourBonsHourTimer,
      kReadyHourBonusGate, kOnetimeHrCollectButtngate, kHourBonsMinutsTimer, kWelcomeBonusGate,
      kGrabCoinsGate, kFirstDayGate, kOKGameReady, kGiftCoupneGate, kDayOneBonusGate,
      kDayTwoBonusGate, kLastCollection, kClaimedHour, kTodayRewardsReady, kFirstLogGate,
      kLastRewardPro, kLastRewardTimePro, kDebugTimePro, kLastReward, kLastRewardTime, kDebugTime,
      kGlobalTimerGate, kLogINMethGustTr, kFBLoggedFirstTimeGate, kFBLoggedFirstTimeGateTwo,
      kFBLOGbuttonFirstTimeLOck, kLiveScoreLoopUpdate, kTournmntReportCloseGate, kBonusWinForLive,
      kTournamentStage, kLeaderbordmainValue, kPlayFabIDPassDB, kFbBonusGate, kFbBonusGateTwo,
      kLBoardLogged, kAdsIdGate, kSoundsGateMain, kMusicVolume, kSoundVolume, kStageRunCount,
      kShowInstruction, kJackpotCoinsCount, kMajorCoinsCount, kMinorCoinsCount, kGrandWInP,
      kMajorWinP, kMinorWinP, kJackpotWinState, k3JackpSymblsActivated, kBonusGameNowLive,
      kMagicBonusGameOn, kCleoBonusGameON, kCleoBonusGameCount, kAnimalBonusGate, kSystemBonusGame,
      kManualBonusGame, kZeusGameGate, kBonusLockedCount, kBonusGameMultiplerXON,
      kBonusGameMultiplerXONDOUBLE, kBonusGameMultiplerXONTHIPLE, kBonusGameMultiplerIndex,
      kBonusGameMultiplerIndexTwo, kBonusGameTotalWin, kBonusGameTotalWinClassy, kBonusGMID,
      kBonusGameAnimStart, kBonusGMFreeSpinsCount, kBonusGameMultilerCount, kBonusGmCount,
      kLoopLockIcoAnim, kIFWinhave, kStartRunGate, kMagicBonusLoc, kClassyBonusGameID,
      kLockAnimalBonusGamesPtre, kBonusGameReadyGate, kBonusWild3XGameReadyGate,
      kBonusWild3XGameReadyGateZeus, kBonusSymbolCountWOn, kBonusSymbolCountWOnDouble,
      kBonusWIld3xSymbolCountWOn, kBonusSymbolCountWOnThriple, kSlamRow, kBoostreelCount,
      kPassingLastWinGlob, kX2BonusTotalA, kX3BonusTotalA, kMultiplierWInFInalResultPAss,
      kBuffaloWindowGate, kBuffaloAutoSpinGate, kGoldenFastBonusStartedBalance,
      kGoldenFastBonusStartedBalanceFaker, kPassingGoldenFastBonusValue, kGoldenFrogFastBonusTotal,
      kGreenSymbolIPass, kCommonFuncGateGoldChinaGold, kCommonFuncGateGoldChinaGreen,
      kCommonFuncGateGoldChinaNormal, kDoubleWinPass, kZero, kChipBonusOwed, kRevealBonusOwed,
      kMagicBonusOwed, kLinePickOwed, kDoubleUpOwed, kBonusFromLastTime);
  // The stored spelling must match exactly, case included: kX2BonusTotalA is found as
  // "x2BonusTotalA", not by its constant's name.
  const auto found = defaults.find(name);
  // No value means an unknown name, which differs from a known key whose default is 0 or empty.
  if (found == defaults.end()) return std::nullopt;
  return found->second;
}

}  // namespace keys
