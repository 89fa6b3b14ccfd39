#pragma once

#include <string_view>

class Game;

// "Coins" is the balance and every payment starts from it; "MainBalance" is only what is on screen.
namespace balance {

double Stored(const Game& game);
// Reports a credit to the ledger, adds it to "Coins", writes both keys and returns the new balance.
double Pay(Game& game, double amount, std::string_view reason);
// Reports a credit and adds it to each key on its own, so that a shown balance still counting
// toward "Coins" keeps its distance. Returns the new shown balance.
double PayEachKey(Game& game, double amount, std::string_view reason);
// Pays whatever is missing to `least`; a larger balance stays.
void RaiseTo(Game& game, double least, std::string_view reason);

}  // namespace balance
