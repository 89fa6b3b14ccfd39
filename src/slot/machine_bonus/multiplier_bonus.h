#pragma once

#include "core/ledger.h"
#include "engine/widgets/text.h"

namespace QX {

// An x2 or x3 that appears over a BonusTwo or BonusTree cell after a winning spin. When it starts
// it pays that multiple of the spin's win on top of the win itself, and a moment later asks for
// the result window, unless the animal bonus runs. It pays once in its life.
class MultiplierBonusz : public Component {
 public:
  explicit MultiplierBonusz(int times = 2) : times_(times) {}

  Ref<Text> PassingMutlplyBonusTotalFinal;  // shows the win that it multiplies
  int x2BonusTotal = 0;  // how many of its kind have paid since the spin began, itself included

  int times() const { return times_; }
  // Before it starts: the spin's win, and the share of the spin's result that it pays.
  void Multiply(double win, Earning share) {
    WinAmountPAss = win;
    share_ = share;
  }
  // Until it has paid and asked for the window.
  bool Pending() const;

 protected:
  void OnStart() override;

 private:
  StepSequence BonusSpinextHideAnimSlower();

  int times_;
  bool paid_ = false;
  double WinAmountPAss = 0;  // the spin's win, as the spin ended
  Earning share_;
};

// The x3 twin: the same with its own count and a longer wait.
class MultiplierBonusz3X : public MultiplierBonusz {
 public:
  MultiplierBonusz3X() : MultiplierBonusz(3) {}
};

}  // namespace QX
