#pragma once

#include <array>
#include <span>

#include "engine/widgets/control.h"
#include "engine/widgets/text.h"
#include "slot/reels/symbol.h"

namespace QX {

// Entries of WInCommenPackAnimSet.
namespace win_anim {
enum Index {
  kBanner,  // takes the flags "SecBase" and "EndAnim"
  kGlow,
  kCountDressing,
  kLeftShower,
  kRightShower,
  kMega,
  kEpic,
  kHeadline,
  kMegaRain,
  kFirstShaker,  // both take the flag "shake"
  kSecondShaker,
  kStageMarker,
  kSpinBegun,
  kReelSweeps,  // one for each reel
  kChipChoicePanel = kReelSweeps + kReels,
  kCount
};
}  // namespace win_anim

// Entries of WildbonusIcoSet.
namespace bonus_icon {
enum Index {
  kWilds,  // five pairs
  kWildSign = 10,
  kDragon,
  kFurtherWilds,  // two
  kRunOver = 14,
  kCurtain,
  kCounting,  // follows the celebration's count
  kResultMark,
  kWinGlows,  // eight
  kCount = 26
};
}  // namespace bonus_icon

// Entries of BonusMiddleAnimSets.
namespace middle {
enum Index {
  kRunFrame,
  kRunTitle,
  kCounterBanner,
  kWinBanner,  // takes the flag "WingtOut"
  kStageBanner,
  kPlaying,
  kLinePreview,
  kCount
};
}  // namespace middle

// Entries of NeonLightSet.
namespace neon {
enum Index {
  kBonusReels,  // one for each reel
  kSuspense = kReels,
  kBonusLight,
  kThirdReel,  // these three may complete a trigger
  kFourthReel,
  kFifthReel,
  kFourthWaits,  // these two have yet to get their turn
  kFifthWaits,
  kCount
};
}  // namespace neon

// Entries of BonusTriigerSet: one marker and one frame for each reel.
namespace trigger {
enum Index { kMarkers, kFrames = kReels, kCount = 2 * kReels };
}  // namespace trigger

// Entries of LongVampIConsSymbols.
namespace vamp_icon {
enum Index { kTeasers, kIntro = kReels, kBadge, kRunFrame, kCount };
}  // namespace vamp_icon

template <std::size_t Count>
using Objects = std::array<Ref<Object>, Count>;

// `count` entries in a row, for Show and Hide.
inline std::span<const Ref<Object>> Entries(std::span<const Ref<Object>> set, int first,
                                            int count) {
  return set.subspan(first, count);
}

// What a machine scene binds for more than one feature of its controller. Any object may be left
// unbound; what a single feature uses is a field of that feature.
struct SlotSceneObjects {
  Objects<win_anim::kCount> WInCommenPackAnimSet;
  Objects<bonus_icon::kCount> WildbonusIcoSet;
  Objects<middle::kCount> BonusMiddleAnimSets;
  Objects<neon::kCount> NeonLightSet;
  Objects<trigger::kCount> BonusTriigerSet;
  Objects<vamp_icon::kCount> LongVampIConsSymbols;
  Objects<2> BonustabLockSet;

  // While one of these two is shown no spin starts and the bet stays as it is.
  Ref<Object> InBonusGameGate, BoosterRunnerReel;
  // While one of these is shown a spin press does nothing at all.
  std::vector<Ref<Object>> spinHolds;
  Ref<Object> BalanceRefreshGate;
  Ref<Object> MainGateForLiveUpdate, GateUpdateScoreLive;  // shown at every accepted spin
  Ref<Text> WinamountFOrLiveUpdate;                        // this spin's own win, in plain digits
  // For the tournament: shown with a new bonus-game win in "BonusWinForLive", and once the VIP
  // power bar has credited the win that the win text shows.
  Ref<Object> UpdateGateBonusgAmesNw, ViPPowerGateOPen;

  Ref<Text> textLine, textBet, textTotalBet, textTotalWin, textGold;
  Ref<Text> textTotalBetREM;  // in plain digits

  Ref<Button> btnSpin, btnDouble, btnBuy, btnMenu, btnPayTable, btnMaxLine, btnLines, btnBet;
  std::array<Ref<Button>, 4> MachineButtonSet;  // the first one spins
  Ref<Toggle> toggleAutoSpin;
  Ref<Object> ToogleAutoSpin;  // shows that auto-spin is on
  Ref<Object> StopSpinButton;
  Ref<Object> MoreCoinsNeedPanel;

  Ref<Object> DOwnCoinsPAss, CoinsFlyUpPAss;  // the last win's coins, and their leaving
  Ref<Object> SplashBlinkCommon;
  Ref<Object> PassTakeButton, ResultWindow, LoseResultWindowPack;       // of the double-up
  Ref<Object> DoubleWinButtonpck, DoubleWinpackSet, WatchButtonDouble;  // of the video offer
  Ref<Object> SpecialDownBarObj;
  Ref<Object> BonusResultPanelFInal;  // of the animal bonus
  Ref<Slider> ProgressSlider;
  Ref<Button> CardgameButton;
};

}  // namespace QX
