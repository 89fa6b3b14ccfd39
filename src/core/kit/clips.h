/*
 * Names a kit scene's sounds by position and lists the clips that those positions pick.
 * QXAudioManager copies the list into its audioClip, casts a Clip to its number and looks it up
 * there, so the enum and the array have to stay in step. The array is constant, but a manager's
 * copy can be changed for its own scene.
 */
#pragma once

#include <array>
#include <string_view>

namespace QX {

// Positions in a scene's clip list.
enum class Clip {
  DialogButton = 0,
  GemStep = 1,
  ReelStop = 2,
  Chime = 3,
  Win = 4,
  SpinStart = 5,
  MegaWin = 6,
  // The gap before this value counts: numbered straight on from MegaWin, Payout would become 8 and
  // play "kit/lose".
  Lose = 8,
  Payout = 9,
  CountLoop = 10,
  CountEnd = 11,
  JackpotBreak = 12,
  Pop = 13,
  MachineButton = 14,
  Anticipation = 15,
  BonusLanded = 16,
  Reveal = 17,
  BonusLoop = 18,
  GodTheme = 19,
  Fanfare = 20,
  PickBox = 21,
  BonusTrigger = 22,
  Finale = 23,
  GodFinal = 24,
  BonusStart = 25,
  WildWin = 26,
  GodWin = 27,
  StageOpen = 28,
  MagicTrigger = 29,
  Lightning = 30,
  ReelsTurning = 31,
  MagicJackpot = 32,
  MagicReveal = 33,
  CollectStart = 34,
  Banner = 35,
  BonusBanner = 36,
  WinStage = 38,
  ChipBenefit = 39,
  ChipReload = 40,
  ChipResult = 41,
  Jackpot = 42,
  GoodWin = 43,
  ReelsResting = 44,
  AllStopped = 45,
  // The last position, 46, goes with the array's size of 47; a clip added after it needs a larger
  // array too.
  Gift = 46,
};

// The clip list that every kit scene starts from, in the order above; 7 and 37 are unused.
// clang-format off
inline constexpr std::array<std::string_view, 47> kClipList{
    "kit/dialog-button", "kit/gem-step", "kit/reel-stop", "kit/chime", "kit/win",
    "kit/spin-start", "kit/mega-win", "", "kit/lose", "kit/payout",
    "kit/count-loop", "kit/count-end", "kit/jackpot-break", "kit/pop", "kit/machine-button",
    "kit/anticipation", "kit/bonus-landed", "kit/reveal", "kit/bonus-loop", "kit/god-theme",
    "kit/fanfare", "kit/pick-box", "kit/bonus-trigger", "kit/finale", "kit/god-final",
    "kit/bonus-start", "kit/wild-win", "kit/god-win", "kit/stage-open", "kit/magic-trigger",
    "kit/lightning", "kit/reels-turning", "kit/magic-jackpot", "kit/magic-reveal", "kit/collect-start",
    "kit/banner", "kit/bonus-banner", "", "kit/win-stage", "kit/chip-benefit",
    "kit/chip-reload", "kit/chip-result", "kit/jackpot", "kit/good-win", "kit/reels-resting",
    "kit/all-stopped", "kit/gift"};
// clang-format on

}  // namespace QX
