#pragma once

#include <array>
#include <optional>

#include "platform/preference_store.h"

// Every key of the store. Saved games hold these names, so their spelling stays as it is.
namespace keys {

using Int = Key<int>;
using Float = Key<double>;
using String = Key<std::string>;

// Balance and progress.
inline constexpr Float kCoins{"Coins"};  // the balance
inline constexpr Float kMainBalance{
    "MainBalance"};  // the balance as shown, often in the middle of a count
inline constexpr Int kVipPoints{"VipPoints"};
inline constexpr Int kLevel{"Level"};
inline constexpr Float kLevelUpBarValue{"LevelUpBarValue"};  // the machines' level bar, out of 5000
inline constexpr Float kExperienceToLevel{"ExperienceToLevel"};
inline constexpr Float kExperience{"Experience"};
inline constexpr Float kLastLevelExperience{"LastLevelExperience"};
inline constexpr Float kMainLevel{"MainLevel"};          // the level that UserData saw last
inline constexpr Int kChipsWhl{"ChipsWhl"};              // prize-wheel chips
inline constexpr Float kLevelBonusNow{"LevelBonusNow"};  // the latest time bonus
inline constexpr Float kDbStarter{"DbStarter"};  // present once the first-run values are written
inline constexpr Int kGambleBalance{"GambleBalance"};  // the latest double-up extra

// Start-up, lobby and choice of machine.
inline constexpr Int kPrivacyAgrredGate{"PrivacyAgrredGate"};
inline constexpr Int kAppVersionID{"AppVersionID"};
inline constexpr Int kEnteringGameNowGate{
    "EnteringGameNowGate"};  // 1 until the lobby is first left
inline constexpr Int kNoCOnnectionGate{
    "NoCOnnectionGate"};  // the offline screen was shown in this launch
inline constexpr Int kTutorialGate{"TutorialGate"};
inline constexpr Int kJackpotMachnId{"JackpotMachnId"};          // the kit machine entered
inline constexpr Int kActiveLiveMachneID{"ActiveLiveMachneID"};  // the line machines' symbol set
inline constexpr Int kGameThemeID{"GameThemeID"};
inline constexpr Float kSelectedLevel{"SelectedLevel"};     // named machine, 1 to 5
inline constexpr Int kResentPlydMID{"ResentPlydMID"};       // the lobby's recently-played marker
inline constexpr String kSysString{"sysString"};            // when the lobby was first visited
inline constexpr String kWelcomeBongate{"WelcomeBongate"};  // the lobby's first-run marker
inline constexpr Int kGateBoosterLevel{"GateBoosterLevel"};
inline constexpr std::array kSlotMchn{Float{"SlotMchn1"}, Float{"SlotMchn2"}, Float{"SlotMchn3"},
                                      Float{"SlotMchn4"}, Float{"SlotMchn5"}, Float{"SlotMchn6"},
                                      Float{"SlotMchn7"}, Float{"SlotMchn8"}, Float{"SlotMchn9"},
                                      Float{"SlotMchn10"}};

// Timers and rewards.
// Seconds left of the time bonus, by SelectedLevel less one.
inline constexpr std::array kGameTimeSV{Float{"GameOneTimeSV"}, Float{"GameTwoTimeSV"},
                                        Float{"GameTreeTimeSV"}, Float{"GameFourTimeSV"},
                                        Float{"GameFiveTimeSV"}};
inline constexpr Int kHourBonsHourTimer{
    "HourBonsHourTimer"};  // the hour at which the hourly bonus became ready
inline constexpr Int kReadyHourBonusGate{"ReadyHourBonusGate"};
inline constexpr Int kOnetimeHrCollectButtngate{
    "OnetimeHrCollectButtngate"};  // this launch's hourly notice was used
inline constexpr Int kHourBonsMinutsTimer{"HourBonsMinutsTimer"};
inline constexpr Int kWelcomeBonusGate{"WelcomeBonusGate"};
inline constexpr Int kGrabCoinsGate{"GrabCoinsGate"};    // the free-coins gift was taken, anywhere
inline constexpr Int kFirstDayGate{"FirstDayGate"};      // it was taken in the lobby
inline constexpr Int kOKGameReady{"OKGameReady"};        // a machine with magic picks was visited
inline constexpr Int kGiftCoupneGate{"GiftCoupneGate"};  // the web gift can be claimed
inline constexpr String kDayOneBonusGate{"DayOneBonusGate"};
inline constexpr String kDayTwoBonusGate{"DayTwoBonusGate"};  // day count of the latest day pop-up
inline constexpr String kLastCollection{"LastCollection"};
inline constexpr Int kClaimedHour{"ClaimedHour"};  // the service's hour at the latest daily claim
inline constexpr Int kTodayRewardsReady{"TodayRewardsReady"};
inline constexpr Int kFirstLogGate{"FirstLogGate"};  // the daily reward has been opened or claimed
inline constexpr Int kLastRewardPro{"LastRewardPro"};  // daily reward: the day claimed last, from 1
inline constexpr String kLastRewardTimePro{"LastRewardTimePro"};
inline constexpr Int kDebugTimePro{"DebugTimePro"};  // hours by which its clock runs ahead
inline constexpr Int kLastReward{"LastReward"};  // these three: the same for the tournament clock
inline constexpr String kLastRewardTime{"LastRewardTime"};
inline constexpr Int kDebugTime{"DebugTime"};
inline constexpr Int kGlobalTimerGate{"GlobalTimerGate"};  // minutes of the tournament period

// Online and the tournament.
inline constexpr Int kLogINMethGustTr{"LogINMethGustTr"};  // 1 guest, 0 social login
inline constexpr Int kFBLoggedFirstTimeGate{
    "FBLoggedFirstTimeGate"};  // there has been a social login
inline constexpr Int kFBLoggedFirstTimeGateTwo{"FBLoggedFirstTimeGateTwo"};  // its bonus was paid
inline constexpr Int kFBLOGbuttonFirstTimeLOck{
    "FBLOGbuttonFirstTimeLOck"};                                   // the lobby has been visited
inline constexpr Int kLiveScoreLoopUpdate{"LiveScoreLoopUpdate"};  // the tournament score
inline constexpr Int kTournmntReportCloseGate{
    "TournmntReportCloseGate"};                            // the end report was shown
inline constexpr Int kBonusWinForLive{"BonusWinForLive"};  // the latest win, for the tournament
// The player's part in the tournament: 0 none, 1 joined, 2 over with the prize still to collect.
inline constexpr Int kTournamentStage{"TournamentStage"};
namespace tournament_stage {
inline constexpr int kNone = 0, kJoined = 1, kPrizeDue = 2;
}  // namespace tournament_stage
inline constexpr Float kLeaderbordmainValue{"LeaderbordmainValue"};
inline constexpr String kPlayFabIDPassDB{"PlayFabIDPassDB"};
inline constexpr Int kFbBonusGate{"FbBonusGate"};
inline constexpr Int kFbBonusGateTwo{"FbBonusGateTwo"};
inline constexpr Int kLBoardLogged{"LBoardLogged"};

// Advertising, settings and jackpots.
inline constexpr Int kAdsIdGate{"AdsIdGate"};            // what the player did last before an ad
inline constexpr Int kSoundsGateMain{"SoundsGateMain"};  // 1 sound on, 0 muted
inline constexpr Int kMusicVolume{"MusicVolume"};  // 0 or 100; missing until the kit's first run
inline constexpr Int kSoundVolume{"SoundVolume"};  // 0 or 100
inline constexpr Int kStageRunCount{"StageRunCount"};
inline constexpr Int kShowInstruction{"ShowInstruction"};
inline constexpr Int kJackpotCoinsCount{"JackpotCoinsCount"};  // these three: the jackpot tickers
inline constexpr Int kMajorCoinsCount{"MajorCoinsCount"};
inline constexpr Int kMinorCoinsCount{"MinorCoinsCount"};
inline constexpr Int kGrandWInP{"GrandWInP"};  // these three: the magic bonus's prizes
inline constexpr Int kMajorWinP{"MajorWinP"};
inline constexpr Int kMinorWinP{"MinorWinP"};
inline constexpr Int kJackpotWinState{"JackpotWinState"};  // a jackpot was just won
inline constexpr Int k3JackpSymblsActivated{"3JackpSymblsActivated"};

// Between the reels and the bonus games.
inline constexpr Int kBonusGameNowLive{
    "BonusGameNowLive"};  // while any of these three is set, spins are free
inline constexpr Int kMagicBonusGameOn{"MagicBonusGameOn"};
inline constexpr Int kCleoBonusGameON{"CleoBonusGameON"};
inline constexpr Int kCleoBonusGameCount{"CleoBonusGameCount"};  // plays left in the reveal bonus
inline constexpr Int kAnimalBonusGate{"AnimalBonusGate"};
inline constexpr Int kSystemBonusGame{"SystemBonusGame"};  // bonus symbols open a bonus
inline constexpr Int kManualBonusGame{"ManualBonusGame"};
inline constexpr Int kZeusGameGate{"ZeusGameGate"};
inline constexpr Int kBonusLockedCount{"BonusLockedCount"};
inline constexpr Int kBonusGameMultiplerXON{"BonusGameMultiplerXON"};
inline constexpr Int kBonusGameMultiplerXONDOUBLE{"BonusGameMultiplerXONDOUBLE"};
inline constexpr Int kBonusGameMultiplerXONTHIPLE{"BonusGameMultiplerXONTHIPLE"};
inline constexpr Int kBonusGameMultiplerIndex{"BonusGameMultiplerIndex"};
inline constexpr Int kBonusGameMultiplerIndexTwo{"BonusGameMultiplerIndexTwo"};
inline constexpr Float kBonusGameTotalWin{"BonusGameTotalWin"};
inline constexpr Float kBonusGameTotalWinClassy{
    "BonusGameTotalWinClassy"};                // the chip bonus's total
inline constexpr Int kBonusGMID{"BonusGMID"};  // the god picked, 1 to 4; 9 ends the bonus
inline constexpr Int kBonusGameAnimStart{
    "BonusGameAnimStart"};  // the next press opens a gods stage
inline constexpr Int kBonusGMFreeSpinsCount{"BonusGMFreeSpinsCount"};
inline constexpr Int kBonusGameMultilerCount{"BonusGameMultilerCount"};
inline constexpr Int kBonusGmCount{"BonusGmCount"};  // rounds of the pick-a-god bonus
inline constexpr Int kLoopLockIcoAnim{"LoopLockIcoAnim"};
inline constexpr Int kIFWinhave{"IFWinhave"};  // the latest spin won
inline constexpr Int kStartRunGate{"StartRunGate"};
inline constexpr std::array kMagicBonusLoc{Int{"MagicBonusLoc1"}, Int{"MagicBonusLoc2"},
                                           Int{"MagicBonusLoc3"}, Int{"MagicBonusLoc4"}};
inline constexpr Int kClassyBonusGameID{"ClassyBonusGameID"};  // the chip bonus's variant, 1 to 3
inline constexpr Int kLockAnimalBonusGamesPtre{
    "LockAnimalBonusGamesPtre"};  // bonus symbols trigger nothing
inline constexpr Int kBonusGameReadyGate{"BonusGameReadyGate"};
inline constexpr Int kBonusWild3XGameReadyGate{"BonusWild3XGameReadyGate"};
inline constexpr Int kBonusWild3XGameReadyGateZeus{"BonusWild3XGameReadyGateZeus"};
inline constexpr Int kBonusSymbolCountWOn{
    "BonusSymbolCountWOn"};  // Bonus cells of a triggering spin
inline constexpr Int kBonusSymbolCountWOnDouble{"BonusSymbolCountWOnDouble"};    // Bonus cells
inline constexpr Int kBonusWIld3xSymbolCountWOn{"BonusWIld3xSymbolCountWOn"};    // BonusTwo cells
inline constexpr Int kBonusSymbolCountWOnThriple{"BonusSymbolCountWOnThriple"};  // BonusTree cells
// By reel: the reel's own index while it holds a bonus symbol, else 8.
inline constexpr std::array kSlamRow{Int{"SlamRow1"}, Int{"SlamRow2"}, Int{"SlamRow3"},
                                     Int{"SlamRow4"}, Int{"SlamRow5"}};
inline constexpr Int kBoostreelCount{"BoostreelCount"};  // the reel at which anticipation began
inline constexpr Float kPassingLastWinGlob{"PassingLastWinGlob"};  // the latest spin's win
inline constexpr Int kX2BonusTotalA{"x2BonusTotalA"};
inline constexpr Int kX3BonusTotalA{"x3BonusTotalA"};
inline constexpr Float kMultiplierWInFInalResultPAss{
    "MultiplierWInFInalResultPAss"};  // what the result window shows
inline constexpr Int kBuffaloWindowGate{"BuffaloWindowGate"};
inline constexpr Int kBuffaloAutoSpinGate{"BuffaloAutoSpinGate"};
inline constexpr Float kGoldenFastBonusStartedBalance{
    "GoldenFastBonusStartedBalance"};  // the first chip's value
inline constexpr String kGoldenFastBonusStartedBalanceFaker{
    "GoldenFastBonusStartedBalanceFaker"};  // its label
inline constexpr Float kPassingGoldenFastBonusValue{"PassingGoldenFastBonusValue"};
inline constexpr Float kGoldenFrogFastBonusTotal{"GoldenFrogFastBonusTotal"};
inline constexpr Int kGreenSymbolIPass{"GreenSymbolIPass"};
inline constexpr Int kCommonFuncGateGoldChinaGold{"CommonFuncGateGoldChinaGold"};
inline constexpr Int kCommonFuncGateGoldChinaGreen{"CommonFuncGateGoldChinaGreen"};
inline constexpr Int kCommonFuncGateGoldChinaNormal{"CommonFuncGateGoldChinaNormal"};
inline constexpr Float kDoubleWinPass{"DoubleWinPass"};
inline constexpr Int kZero{"0"};

// What a bonus game has won and not yet paid while it runs; the fast chips keep theirs in
// GoldenFrogFastBonusTotal. A launch pays what a kill or a close left here.
inline constexpr Float kChipBonusOwed{"ChipBonusOwed"};
inline constexpr Float kRevealBonusOwed{"RevealBonusOwed"};
inline constexpr Float kMagicBonusOwed{"MagicBonusOwed"};
inline constexpr Float kLinePickOwed{"LinePickOwed"};
inline constexpr Float kDoubleUpOwed{"DoubleUpOwed"};  // what taking the gambled win would pay
inline constexpr Float kBonusFromLastTime{"BonusFromLastTime"};  // paid at launch, still untold

// The plain default of the named key's type; none when there is no such key.
std::optional<PreferenceStore::Value> DefaultOf(std::string_view name);

}  // namespace keys
