#pragma once

#include <string_view>

#include "core/ledger.h"

class Game;

// "Coins" is the balance and every payment starts from it; "MainBalance" is only what is on screen.
namespace balance {

double Stored(const Game& game);
// Reports a credit to the ledger, earned by `earning`, adds it to "Coins", writes both keys and
// returns the new balance.
double Pay(Game& game, double amount, std::string_view reason, Earning earning);
// Reports a credit and adds it to each key on its own, so that a shown balance still counting
// toward "Coins" keeps its distance. Returns the new shown balance. A grant claimed now.
double PayEachKey(Game& game, double amount, std::string_view reason);
// A grant claimed now, its own event: Pay with a newly begun earning.
double PayGrant(Game& game, double amount, std::string_view reason);
// A grant that a player has once an installation: Pay with an earning claimed once by its reason.
double PayOnce(Game& game, double amount, std::string_view reason);
// A grant had once: pays whatever is missing to `least`; a larger balance stays.
void RaiseTo(Game& game, double least, std::string_view reason);

}  // namespace balance
