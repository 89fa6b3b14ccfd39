#pragma once

#include <array>
#include <span>

#include "engine/engine.h"

namespace QX {

// Entries of BonusTextSet, the chip bonus's texts.
namespace chip_text {
enum Index { kCollect, kTotal, kSpinsLeft, kResult, kGrandResult, kTitle, kCount };
}

// Entries of LightBulbSet.
namespace chip_light {
enum Index {
  kReels,           // one for each reel
  kFlashes = 5,     // three, restarted by a chip's benefit
  kChoiceMark = 8,  // these two show the variant chosen
  kChoiceGlow,
  kTab,  // shows the chosen variant's tab picture
  kCount
};
}

// Entries of HideObjctsSet.
namespace chip_object {
enum Index {
  kMachineParts,     // six, hidden during the bonus
  kBonusFrames = 6,  // six, shown during it; the first two only in Collect Chips
  kSpinFrame = 12,   // takes the flag "ExitGate"
  kMajorFlash,
  kResult,               // the result panel without the Grand
  kResting,              // hidden while the bonus plays
  kStartHidden = 16,     // fifteen, hidden at the start
  kResultDressing = 27,  // two of those, shown again at the result
  kGrandResult = 31,
  kJackpotPanel,
  kLockFrame,
  kCount
};
}

// Entries of AssetsPassingSet, the reveal bonus's objects.
namespace reveal_object {
enum Index {
  kPanel,
  kWinDressing,
  kResultWindow,
  kWinBanner,
  kLinks,          // four, between rows 1-2, 2-3, 3-4 and 4-5
  kWinMarks = 8,   // five, one for each row
  kCredited = 13,  // shown once the sum is in the balance
  kLastRow,
  kIntro,  // three
  kPlayHint = 18,
  kCelebration,  // two; the chip bonus shows them at its close too
  kCount = 21
};
}

// Entries of TextSetPass.
namespace reveal_text {
enum Index { kTitle, kTotalBet, kCount, kFinal, kWon, kCountOf };  // kCount: of the play's win
}

template <std::size_t Count>
using ObjectSet = std::array<Ref<Object>, Count>;

inline std::span<const Ref<Object>> Range(std::span<const Ref<Object>> set, int first, int count) {
  return set.subspan(first, count);
}

// What the scene binds for the jackpots, the chip bonus and the reveal bonus. Any may be unbound.
struct CleoSceneObjects {
  // The tickers.
  Ref<Text> JackpotAmountTxt, MajorAmountTxt, MinorAmountTxt;

  // The chip bonus.
  std::array<Ref<Text>, chip_text::kCount> BonusTextSet;
  ObjectSet<chip_light::kCount> LightBulbSet;
  ObjectSet<chip_object::kCount> HideObjctsSet;
  ObjectSet<6> ReelCovers;  // one for each reel, and one shown with them
  ObjectSet<15> ChipsSet;   // one for each cell; each takes the chip flags
  std::array<Ref<Image>, 15> ChipPictures;
  std::array<Ref<Text>, 15> ChipValueTxtSet;
  ObjectSet<15> ChipValueTxtSetObj;  // shown on a chip whose value was doubled
  Ref<Object> ButtonCOverCaseClassy, DoubleWInButtonPack;
  ObjectSet<2> ClosingCelebration;  // shown as the bonus closes, to celebrate its total

  // The reveal bonus.
  std::array<Ref<Text>, reveal_text::kCountOf> TextSetPass;
  ObjectSet<15> CleoIcoSets;  // the gems, three for each row; they take "Run2" and "Runb"
  ObjectSet<reveal_object::kCount> AssetsPassingSet;

  // The slot scene's.
  Ref<Toggle> toggleAutoSpin;
  Ref<Object> InBonusGameGate, BalanceRefreshGate, SpecialDownBarObj, SplashBlinkCommon;
  Ref<Object> BonusTournmntGate;  // shown with each win written to "BonusWinForLive"
};

}  // namespace QX
