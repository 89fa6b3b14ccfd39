/*
 * Passes changes of the engine's Gold on to the stored balance and takes the result back.
 */
#include "slot/controller/balance_mirror.h"

#include "core/kit/qx_setting.h"
#include "slot/reels/slot_game.h"

namespace QX {

void BalanceMirror::Load() {
  // Makes the difference 0, so that Sync books nothing and only fetches the stored balance.
  PassingMainBal = slot().Gold;
  Sync();
}

void BalanceMirror::Sync() {
  // If 1,000 was last given and Gold is now 1,250, 250 is booked.
  PassingMainBal = QXSetting::Book(game(), slot().Gold - PassingMainBal);
  slot().Gold = PassingMainBal;
}

void BalanceMirror::WatchGates() {
  if (!IsShown(PurchaseDoneGate) && !IsShown(PurchaseDoneGateTwo)) return;
  Hide(PurchaseDoneGate, PurchaseDoneGateTwo);
  Sync();
}

}  // namespace QX
