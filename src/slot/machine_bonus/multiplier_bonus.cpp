/*
 * Pays a multiple of the spin's win once, at start, adds it to a stored running result, and after
 * a wait raises the gate for the result window.
 */
#include "slot/machine_bonus/multiplier_bonus.h"

#include "core/balance.h"
#include "core/keys.h"
#include "core/number_text.h"

namespace QX {

// The stored result sums over multipliers: on a win of 200, an x2 and an x3 add 400 + 600 = 1,000.
void MultiplierBonusz::OnStart() {
  paid_ = true;
  const bool triple = times_ == 3;
  store().Set(keys::kBuffaloAutoSpinGate, 1);
  const keys::Int& count = triple ? keys::kX3BonusTotalA : keys::kX2BonusTotalA;
  store().Add(count, 1);
  x2BonusTotal = store().Get(count);
  SetText(PassingMutlplyBonusTotalFinal, PlainText(WinAmountPAss));
  const double amount = times_ * WinAmountPAss;
  store().Add(keys::kMultiplierWInFInalResultPAss, amount);
  const double result = store().Get(keys::kMultiplierWInFInalResultPAss);
  balance::Pay(game(), amount, triple ? "x3 multiplier" : "x2 multiplier", share_);
  if (result > 0) Restart(&MultiplierBonusz::BonusSpinextHideAnimSlower);
}

bool MultiplierBonusz::Pending() const {
  return !paid_ || IsRunning(&MultiplierBonusz::BonusSpinextHideAnimSlower);
}

// The animal bonus gate is read after the wait, so one set meanwhile still holds the window back.
StepSequence MultiplierBonusz::BonusSpinextHideAnimSlower() {
  co_await Seconds{times_ == 3 ? 3.8 : 3.5};
  if (!store().IsSet(keys::kAnimalBonusGate)) store().Set(keys::kBuffaloWindowGate, 1);
}

}  // namespace QX
