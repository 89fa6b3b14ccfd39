#include "core/balance.h"

#include "core/keys.h"
#include "core/ledger.h"
#include "engine/game.h"

namespace balance {

double Stored(const Game& game) { return game.store().Get(keys::kCoins); }

double Pay(Game& game, double amount, std::string_view reason) {
  game.Shared<Ledger>().Credit(amount, reason);
  const double coins = Stored(game) + amount;
  game.store().Set(keys::kCoins, coins);
  game.store().Set(keys::kMainBalance, coins);
  return coins;
}

double PayEachKey(Game& game, double amount, std::string_view reason) {
  game.Shared<Ledger>().Credit(amount, reason);
  game.store().Set(keys::kCoins, Stored(game) + amount);
  const double shown = game.store().Get(keys::kMainBalance) + amount;
  game.store().Set(keys::kMainBalance, shown);
  return shown;
}

void RaiseTo(Game& game, double least, std::string_view reason) {
  Pay(game, std::max(least - Stored(game), 0.0), reason);
}

}  // namespace balance
