#include "bonus/cleo/cleo_game.h"

#include "core/keys.h"

namespace QX {

// Every entry starts afresh: a reveal bonus left open is gone, and the jackpots start from the
// machine's seeds.
void CleoGame::OnStart() {
  store().Set(keys::kCleoBonusGameCount, RevealBonus::kPlays);
  reveal.CleoBonusCount = store().Get(keys::kCleoBonusGameCount);
  store().Set(keys::kCleoBonusGameON, 0);
  ticker.Seed();
  ticker.JackpotFuncReloader();
}

}  // namespace QX
