// The small timed sequences that dress a machine bonus run: teasers, badge, emblem and shells.

#include "engine/animation/animator.h"
#include "slot/controller/scene_slot_game.h"
#include "slot/machine_bonus/machine_bonus.h"

namespace QX {

using namespace machine_bonus;
using vamp_icon::kBadge;

// Restart is handed a member function and no teaser index, so each teaser has its own wrapper
// around TeaserSwap.
MachineBonus::Swap MachineBonus::SwapOf(int teaser) {
  constexpr std::array<Swap, kTeasers> kSwaps{
      &MachineBonus::VampIconONeSwaping, &MachineBonus::VampIconTwoSwaping,
      &MachineBonus::VampIconTreeSwaping, &MachineBonus::VampIconFourSwaping,
      &MachineBonus::VampIconFiveSwaping};
  return kSwaps.at(teaser);
}

StepSequence MachineBonus::VampBonusRunFuncSlower() {
  co_await Seconds{0.5};
  Show(scene.LongVampIConsSymbols[kBadge]);
}

// Raises the flag on the emblem and on entries 0 to 13 for a tenth of a second, then drops it.
StepSequence MachineBonus::SpartanAnimFunc() {
  const auto struck = [this](bool on) {
    SetFlag(Icon(bonus_cell::kEmblem), "PassGT", on);
    for (int entry = 0; entry < kCells - 1; ++entry) SetFlag(Icon(entry), "PassGT", on);
  };
  struck(true);
  co_await Seconds{0.1};
  struck(false);
}

// The shells open one after another the first time, and the pearl shines at every later game.
StepSequence MachineBonus::MarmeidAnimMachineFunc() {
  if (VampMultiplyFreeSpinsCount < 2) co_return;
  const Ref<Object>& pearl = Icon(bonus_cell::kPearl);
  // The gate is set before the first wait, so a later call takes the short branch even if the
  // opening was cut off.
  if (!std::exchange(MarmaidStartingGate, true)) {
    constexpr std::array kOpenings{0.2f, 0.4f, 0.5f};
    // The waits accumulate: the shells open at 0.2, 0.6 and 1.1 seconds, and the pearl replaces
    // them at 2.0.
    for (int shell = 0; shell < kShellCount; ++shell) {
      co_await Seconds{kOpenings[shell]};
      Show(Icon(bonus_cell::kShellAnimation + shell));
    }
    co_await Seconds{0.9};
    Hide(Icon(bonus_cell::kShellAnimation), Icon(bonus_cell::kShellAnimation + 1),
         Icon(bonus_cell::kShellAnimation + 2));
    Show(pearl);
    SetFlag(pearl, "PassGT", true);
    co_await Seconds{1};
  } else {
    co_await Seconds{0.1};
    Replay(pearl);
    SetFlag(pearl, "PassGT", true);
    co_await Seconds{0.6};
  }
  // Both branches leave the flag raised, and it is lowered here for either.
  SetFlag(pearl, "PassGT", false);
}

// The delays stagger the teasers slightly: teaser 2 replays at 1.07 seconds and gets its flag at
// 1.57.
StepSequence MachineBonus::TeaserSwap(int teaser) {
  constexpr std::array kDelays{1.0f, 1.05f, 1.07f, 1.1f, 1.12f};
  co_await Seconds{kDelays.at(teaser)};
  const Ref<Object>& icon = Teaser(teaser);
  Replay(icon);
  co_await Seconds{0.5};
  SetFlag(icon, "PassLongVamp", true);
}

}  // namespace QX
