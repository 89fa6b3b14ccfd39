/*
 * Pays coins by reporting each credit to the ledger and then raising the stored balance. PayGrant
 * and PayOnce differ only in the earning they hand to Pay, which also moves the shown balance
 * straight to the new total.
 */
#include "core/balance.h"

#include "core/keys.h"
#include "core/ledger.h"
#include "engine/game.h"

namespace balance {

double Stored(const Game& game) { return game.store().Get(keys::kCoins); }

double Pay(Game& game, double amount, std::string_view reason, Earning earning) {
  game.Shared<Ledger>().Credit(amount, reason, earning);
  const double coins = Stored(game) + amount;
  game.store().Set(keys::kCoins, coins);
  game.store().Set(keys::kMainBalance, coins);
  return coins;
}

double PayEachKey(Game& game, double amount, std::string_view reason) {
  game.Shared<Ledger>().Credit(amount, reason, game.Shared<Ledger>().Begin(Earning::Kind::Grant));
  game.store().Set(keys::kCoins, Stored(game) + amount);
  // With 1,000 in Coins and 400 shown, paying 500 gives 1,500 and 900, still 600 apart.
  const double shown = game.store().Get(keys::kMainBalance) + amount;
  game.store().Set(keys::kMainBalance, shown);
  return shown;
}

double PayGrant(Game& game, double amount, std::string_view reason) {
  return Pay(game, amount, reason, game.Shared<Ledger>().Begin(Earning::Kind::Grant));
}

double PayOnce(Game& game, double amount, std::string_view reason) {
  return Pay(game, amount, reason, game.Shared<Ledger>().ClaimOnce(reason));
}

void RaiseTo(Game& game, double least, std::string_view reason) {
  // A least of 5,000 over a balance of 1,200 pays 3,800; over 9,000 it pays 0, yet still makes the
  // claim.
  PayOnce(game, std::max(least - Stored(game), 0.0), reason);
}

}  // namespace balance
