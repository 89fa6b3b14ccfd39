#pragma once

#include "slot/machine/machine_file.h"

// Worked out from the weights, with every line played. Returns are shares of the total bet.
struct ExactOdds {
  double lineReturn = 0;     // of one spin
  double totalReturn = 0;    // with the free spins that it leads to, and theirs
  double bonusChance = 0;    // that a spin shows three or more Bonus symbols
  double scatterChance = 0;  // that it awards free spins
};
ExactOdds OddsOf(const MachineFile& machine);

// Measured on the engine's own draw and evaluation.
struct SimulatedOdds {
  double lineReturn = 0;
  double standardError = 0;  // of lineReturn
  double hitRate = 0;        // the share of spins on which a line won
};
SimulatedOdds Simulate(const MachineFile& machine, RandomSource& random, std::int64_t spins);
