#include "core/owed_bonus.h"

#include "core/balance.h"
#include "core/ledger.h"
#include "engine/game.h"

namespace owed_bonus {

double Settle(Game& game) {
  PreferenceStore& store = game.store();
  double owed = 0;
  for (const keys::Float& record : kRecords) {
    owed += std::max(store.Get(record), 0.0);
    store.Set(record, 0);
  }
  if (owed <= 0) return 0;
  // The run that earned it was begun in an earlier launch; its result is paid as one of this one.
  balance::Pay(game, owed, "bonus from last time", game.Shared<Ledger>().Begin(Earning::Kind::Run));
  store.Add(keys::kBonusFromLastTime, owed);
  return owed;
}

}  // namespace owed_bonus
