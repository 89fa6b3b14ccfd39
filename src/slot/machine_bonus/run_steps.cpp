// One game of a machine bonus run, by kind, and the small sequences that dress it.

#include "core/keys.h"
#include "engine/animation/animator.h"
#include "platform/ranges.h"
#include "slot/controller/scene_slot_game.h"
#include "slot/machine_bonus/machine_bonus.h"

namespace QX {

using namespace machine_bonus;
using vamp_icon::kBadge;

namespace {

constexpr int kMostCellDraw = 25;  // draws above the fifteen cells lock nothing
constexpr int kMostChipCell = 19;  // the same for the fast chips
constexpr int kGoldChips = 3;      // cells 1 to 3; 4 to 6 are green, 7 to 15 normal
constexpr int kGreenChips = 6;
constexpr int kLeastValue = 3, kMostValue = 11;  // the multiplier on the locked symbols
constexpr int kLeastRandom = 3, kMostRandom = 9;
constexpr int kVolcanoTimes = 5;
constexpr int kShellDraws = 4;  // one in four finds no shell

}  // namespace

void MachineBonus::RunStep() {
  using enum MachineBonusKind;
  switch (kind) {
    case RandomMultiplier:
      return VampBonusRunFunc();
    case RisingMultiplier:
      return VampBonusRunFuncTwoPJ();
    case Locked:
      return LockedStep(Lockable);
    case LockedEmblem:
      return SpartanVampBonusRunFunc();
    case RevealedCells:
      return EraGodsVampBonusRunFunc();
    case LockedTimesFive:
      return VolcanoVampBonusRunFunc();
    case Shells:
      return MarmeidVampBonusRunFunc();
    case Vault:
      return HiestVampBonusRunFunc();
    case FastChips:
      return GoldenFrogVampBonusRunFunc();
    case None:
      return;
  }
}

void MachineBonus::ShowMultiplier(int multiplier) {
  shownMultiplier_ = multiplier;
  SetText(VampMultoplyTextPass, "x" + std::to_string(multiplier));
}

// The cell is drawn first, then the multiplier.
void MachineBonus::LockedStep(bool (*lockable)(int cell), double gatheredPerCell) {
  const int cell = VampMultiplyRandomPicker = random().Between(1, kMostCellDraw);
  const int multiplier = random().Between(kLeastValue, kMostValue);
  LuxryMultiplyRandomPicker = multiplier;
  if (cell > kCells) return;
  ShowMultiplier(multiplier);
  for (const Ref<Text>& label : LuxeryLifeBonusSystemText)
    SetText(label, "x" + std::to_string(multiplier));
  Hide(scene.LongVampIConsSymbols[kBadge]);
  if (lockable(cell) && GoldenRecallLockedGate[cell - 1]) {
    GoldenRecallLockedGate[cell - 1] = false;
    GotfastBonusLockedChipGate = true;
    HiestVampProgressAmount += gatheredPerCell;
    Show(Icon(cell - 1));
  }
  Restart(&MachineBonus::VampBonusRunFuncSlower);
}

void MachineBonus::VampBonusRunFunc() {
  VampMultiplyRandomPicker = random().Between(kLeastRandom, kMostRandom);
  ShowMultiplier(VampMultiplyRandomPicker);
  Hide(scene.LongVampIConsSymbols[kBadge]);
  Restart(&MachineBonus::VampBonusRunFuncSlower);
}

// The multiplier climbs by one a game, and a line of the ladder lights for each step.
void MachineBonus::VampBonusRunFuncTwoPJ() {
  const int multiplier = ++VampMultiplyRandomPicker;
  ShowMultiplier(multiplier);
  Show(ProgressiveMutyplyLines[1]);
  if (multiplier == 1) Show(ProgressiveMutyplyLines[0]);
  if (multiplier >= 2 && multiplier <= kLadderTop) {
    Show(ProgressiveMutyplyLines[multiplier]);
    Hide(std::span{ProgressiveMutyplyLines}.subspan(2, multiplier - 2));
  }
  Hide(scene.LongVampIConsSymbols[kBadge]);
  Restart(&MachineBonus::VampBonusRunFuncSlower);
}

// Every lock pays five times, and a cell may be locked again.
void MachineBonus::VolcanoVampBonusRunFunc() {
  LuxryMultiplyRandomPicker = kVolcanoTimes;
  shownMultiplier_ = kVolcanoTimes;
  const int cell = VampMultiplyRandomPicker = random().Between(1, kMostCellDraw);
  if (!Lockable(cell)) return;
  GoldenRecallLockedGate[cell - 1] = false;
  GotfastBonusLockedChipGate = true;
  Show(Icon(cell - 1));
}

void MachineBonus::SpartanVampBonusRunFunc() {
  Replay(Icon(bonus_cell::kEmblem));
  LockedStep(Lockable);
  Restart(&MachineBonus::SpartanAnimFunc);
}

void MachineBonus::EraGodsVampBonusRunFunc() {
  Hide(Cells());
  LockedStep(Lockable);
  Restart(&MachineBonus::SpartanAnimFunc);
}

// Symbols lock only once all three shells have been found.
void MachineBonus::MarmeidVampBonusRunFunc() {
  const auto shells = Entries(LuxeryLifeBonusSystemIcons, bonus_cell::kShells, kShellCount);
  MermaidRandomPicker = random().Between(1, kShellDraws);
  if (MermaidRandomPicker <= kShellCount) Show(shells[MermaidRandomPicker - 1]);
  if (VampMultiplyFreeSpinsCount < 2) {
    store().Set(keys::kLockAnimalBonusGamesPtre, 0);
    Hide(shells);
  }
  if (!rng::all_of(shells, IsShown)) return;
  if (VampMultiplyFreeSpinsCount > 1) Restart(&MachineBonus::MarmeidAnimMachineFunc);
  LockedStep(Lockable);
}

// Each cell the vault locks adds to the amount that a credited game gathers.
void MachineBonus::HiestVampBonusRunFunc() {
  Replay(Icon(bonus_cell::kVaultDial));
  if (VampMultiplyFreeSpinsCount <= 1) {
    store().Set(keys::kLockAnimalBonusGamesPtre, 0);
    HiestVampProgressAmount = 0;
    Hide(Entries(LuxeryLifeBonusSystemIcons, bonus_cell::kSideLights, bonus_cell::kSideLightCount),
         Entries(LuxeryLifeBonusSystemIcons, bonus_cell::kCells, 10));
  }
  LockedStep(VaultLockable, kVaultPerCell);
  GotfastBonusLockedChipGate = true;
  // Its lights count the cells it has locked.
  if (VampMultiplyFreeSpinsCount <= 1) return;
  const auto locked = rng::count(GoldenRecallLockedGate, false);
  const auto lit = std::min<std::ptrdiff_t>(locked, bonus_cell::kSideLightCount - 1);
  Show(Entries(LuxeryLifeBonusSystemIcons, bonus_cell::kSideLights, static_cast<int>(lit)));
}

void MachineBonus::GoldenFrogVampBonusRunFunc() {
  const int cell = random().Between(1, kMostChipCell);
  const DrawnChip& drawn = ChipOfDraw(random().Between(1, kChipDraws));
  store().Set(keys::kPassingGoldenFastBonusValue, drawn.value);
  LuxryMultiplyRandomPicker = drawn.value;
  SetText(VampMultoplyTextPass, drawn.label);
  Hide(scene.LongVampIConsSymbols[kBadge]);
  if (cell > kCells) return;
  if (GoldenRecallLockedGate[cell - 1]) LandChip(cell, drawn);
  Restart(&MachineBonus::VampBonusRunFuncSlower);
}

// Gold and green chips need a normal chip before them: they build on its value.
void MachineBonus::LandChip(int cell, const DrawnChip& drawn) {
  const Ref<Text>& label = LuxeryLifeBonusSystemText[cell - 1];
  if (cell <= kGreenChips) {
    if (!GoldenFrockBonusReadyGate) return;
    if (cell <= kGoldChips) SetText(label, store().Get(keys::kGoldenFastBonusStartedBalanceFaker));
  } else {
    if (!GoldenFrockBonusReadyGate) {
      store().Set(keys::kGoldenFastBonusStartedBalance, drawn.value);
      store().Set(keys::kGoldenFastBonusStartedBalanceFaker, std::string{drawn.label});
    }
    SetText(label, drawn.label);
    GoldenFrockBonusReadyGate = true;
  }
  GoldenRecallLockedGate[cell - 1] = false;
  GotfastBonusLockedChipGate = false;
  Show(Icon(cell - 1));
  if (chips[cell - 1]) chips[cell - 1]->CallingOutSideFUnc();
}

}  // namespace QX
