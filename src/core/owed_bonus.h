#pragma once

#include <array>

#include "core/keys.h"

class Game;

// A bonus game that pays at its end keeps what it has won so far in its own record of the store,
// and clears the record in the frame in which it pays. A save holds whole frames, so a kill or a
// close leaves either the record or the payment, never both and never neither; the next launch
// pays what the records hold.
namespace owed_bonus {

inline constexpr std::array kRecords{keys::kChipBonusOwed,  keys::kRevealBonusOwed,
                                     keys::kMagicBonusOwed, keys::kGoldenFrogFastBonusTotal,
                                     keys::kLinePickOwed,   keys::kDoubleUpOwed};

// At launch: pays the sum of the records once, clears them, and adds the sum to what the lobby is
// still to tell the player. Returns the sum.
double Settle(Game& game);

}  // namespace owed_bonus
