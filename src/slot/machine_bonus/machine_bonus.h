#pragma once

#include "slot/controller/controller_feature.h"
#include "slot/controller/scene_objects.h"
#include "slot/machine/machine_file.h"
#include "slot/machine_bonus/fast_chips.h"
#include "slot/machine_bonus/multiplier_bonus.h"
#include "slot/machine_bonus/result_window.h"
#include "slot/machine_bonus/run_rules.h"

namespace QX {

// Entries of LuxeryLifeBonusSystemIcons.
namespace bonus_cell {
enum Index {
  kCells,                               // cell n at n - 1
  kExtraFlash = machine_bonus::kCells,  // the extra games: a flash, then their banner
  kExtraBanner,
  kBonusFrame,
  kEmblem,
  kSideLights,  // seven: the shells and their pearl, or the vault's lights
  kSideLightCount = 7,
  kCount = kSideLights + kSideLightCount
};
// Of the side lights: the three shells and the animation that opens them; the vault's dial.
inline constexpr int kShells = kSideLights, kShellAnimation = kSideLights + 3;
inline constexpr int kPearl = kSideLights + 6;
inline constexpr int kVaultDial = kSideLights + 6;
}  // namespace bonus_cell

// A run of free games that a machine draws for at a spin press. Sixteen games (thirteen on the
// rising multiplier) are refunded at their spin end, and a winning game is credited on top: by the
// multiplier shown, or on the temple and the vault by the amount they have gathered. The fast chips
// pay their total once the run is over. It also holds the result window, which the x2 and x3
// objects of the buffalo machines open too.
class MachineBonus : public ControllerFeature {
 public:
  using ControllerFeature::ControllerFeature;

  MachineBonusKind kind = MachineBonusKind::None;
  machine_bonus::ExtraGames extraGames;

  // Any of these may be left unbound.
  Objects<bonus_cell::kCount> LuxeryLifeBonusSystemIcons;
  std::array<Ref<Text>, machine_bonus::kCells> LuxeryLifeBonusSystemText;
  Ref<Text> VampMultoplyTextPass, VampFreeSpinsCount;
  Objects<machine_bonus::kLadderTop + 1> ProgressiveMutyplyLines;
  Ref<Object> ReelCoverBlackShaderCommon;
  std::array<Ref<ChipAdd>, machine_bonus::kCells> chips;  // the fast bonus's, by cell
  Ref<FinalWinResultBufflo> BuffaloWindow;
  Ref<Object> curtain;  // over the reels while a result is on its way
  // Where the x2 and x3 objects appear, at the engine's own coordinates; none on most machines.
  Ref<Object> multiplierLayer;
  ObjectTemplate x2Template, x3Template;  // each with its MultiplierBonusz

  // The controller's hooks, in the order of a spin.
  void OnPress();
  void OnSpinEnd();
  void OnWin(double win);
  // On the buffalo machines: an x2 or x3 for each BonusTwo or BonusTree cell of the grid.
  void PlaceMultipliers(double win);
  void OnFrame();

  // A result is on its way or on show, so no spin may start, and the scene is busy.
  bool HoldsSpins() const;
  // Between its games a run waits for the player, who may not leave it.
  bool RunOn() const;
  // A run is on or its result is on its way: no other bonus may start.
  bool Busy() const { return RunOn() || HoldsSpins(); }
  int GamesLeft() const { return VampMultiplyFreeSpinsCount; }
  // Every game of the run is played; the next press ends it and plays an ordinary spin.
  bool EndsAtNextPress() const {
    return RunOn() && VampGameRUNGate && VampMultiplyFreeSpinsCount <= 0;
  }
  // The multiplier that a credited game of this run is paid by, as the player sees it.
  int ShownMultiplier() const { return shownMultiplier_; }
  double GatheredAmount() const { return HiestVampProgressAmount; }

 private:
  bool IsLockedKind() const;

  void DrawForStart();
  void LightTeasers();
  void StopTeasers();
  void PlayGame();
  void SetUpRun();
  void ClearFastChips();
  void GiveExtraGames();
  void EndRun();
  void AEndOFLuxVampBonusRunFunc();

  // One game of the run, by kind (run_steps.cpp).
  void RunStep();
  void LockedStep(bool (*lockable)(int cell), double gatheredPerCell = 0);
  void ShowMultiplier(int multiplier);
  void VampBonusRunFunc();
  void VampBonusRunFuncTwoPJ();
  void VolcanoVampBonusRunFunc();
  void SpartanVampBonusRunFunc();
  void EraGodsVampBonusRunFunc();
  void MarmeidVampBonusRunFunc();
  void HiestVampBonusRunFunc();
  void GoldenFrogVampBonusRunFunc();
  void LandChip(int cell, const machine_bonus::DrawnChip& drawn);

  // Results (bonus_result.cpp).
  void Credit(double amount, std::string_view reason, Earning earning);
  void OpenResultWindow();
  StepSequence VampBonusRunResultCallFunc(double win);
  StepSequence GoldenFrogFastBonusFinalResult();
  StepSequence ReactivateNormalMachineFunc();
  StepSequence EraGodsParaoVampBonusSymbolSpliter();
  void FollowMultiplierGates();
  void ClearMultipliers();

  // Small sequences (run_steps.cpp).
  StepSequence VampBonusRunFuncSlower();
  StepSequence SpartanAnimFunc();
  StepSequence MarmeidAnimMachineFunc();
  StepSequence TeaserSwap(int teaser);
  StepSequence VampIconONeSwaping() { return TeaserSwap(0); }
  StepSequence VampIconTwoSwaping() { return TeaserSwap(1); }
  StepSequence VampIconTreeSwaping() { return TeaserSwap(2); }
  StepSequence VampIconFourSwaping() { return TeaserSwap(3); }
  StepSequence VampIconFiveSwaping() { return TeaserSwap(4); }
  using Swap = StepSequence (MachineBonus::*)();
  static Swap SwapOf(int teaser);

  bool WindowShown() const;
  const Ref<Object>& Icon(int entry) const { return LuxeryLifeBonusSystemIcons[entry]; }
  const Ref<Object>& Teaser(int index) const;
  std::span<const Ref<Object>> Cells() const;

  bool VampGameRUNGate = false;
  Earning run;  // the run under way, or the fast chips' run until their total is paid
  int TwoSpinCountVampGame = 0;
  int SpinCountVampGame = 0;
  int RandomVampIcoNumb = 0;
  int VampMultiplyFreeSpinsCount = machine_bonus::kGamesInRun;
  int VampMultiplyRandomPicker = 0;
  double LuxryMultiplyRandomPicker = 0;
  bool LuxryAddFreeSpinGate = true;
  bool GotfastBonusLockedChipGate = false;
  bool GoldenFrockBonusReadyGate = false;
  std::array<bool, machine_bonus::kCells> GoldenRecallLockedGate{};  // by cell: still free
  double HiestVampProgressAmount = machine_bonus::kVaultStart;
  int EragodsRandmoms = 0;
  int MermaidRandomPicker = 0;
  bool MarmaidStartingGate = false;
  double VampGameWinTotal = 0;
  int shownMultiplier_ = 0;
  std::vector<Ref<MultiplierBonusz>> multipliers_;  // those of the latest spin
  bool multiplierCurtain_ = false;                  // the curtain is up for them
};

}  // namespace QX
