#pragma once

#include "engine/scene/object.h"
#include "slot/controller/controller_feature.h"

namespace QX {

// Keeps the engine's Gold and "Coins" in step. Gold is only a copy: what is stored is its change,
// so a payment made elsewhere in the meantime is never overwritten.
class BalanceMirror : public ControllerFeature {
 public:
  using ControllerFeature::ControllerFeature;

  // Shown by whoever changed "Coins".
  Ref<Object> PurchaseDoneGate, PurchaseDoneGateTwo;

  // Takes the stored balance in place of whatever the engine was authored with.
  void Load();
  // Books what the engine charged or won since the last call, and gives it the resulting balance.
  // Safe at any time and any number of times.
  void Sync();
  void WatchGates();

 private:
  double PassingMainBal = 0;  // what the engine was last given
};

}  // namespace QX
