/*
 * Runs the delayed addition of each chip to a total kept in the store, and the green symbol's show
 * that goes with a green chip. The chip kinds share one timed sequence and differ in their delay
 * and in AddTo. The green symbol's number also travels through the store, where both the hops and
 * the final picture read it after their waits.
 */
#include "slot/machine_bonus/fast_chips.h"

#include "core/keys.h"
#include "core/number_text.h"
#include "engine/animation/animator.h"
#include "slot/machine_bonus/run_rules.h"

namespace QX {
namespace {

// The order in which the green symbol visits the nine cells, and the pauses between its hops.
constexpr std::array kVisits{6, 7, 8, 2, 5, 3, 0, 1, 4};
constexpr std::array kHops{0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f};

}  // namespace

void ChipAdd::CallingOutSideFUnc() {
  if (auto* green = dynamic_cast<GreenChipAdd*>(this)) {
    store().Set(keys::kGreenSymbolIPass, green->GreenSymbolId);
    green->Restart(&GreenChipAdd::CalldragSymbolsAnimFUnc);
  }
  Restart(&ChipAdd::BonusWintextHideAnimSlower);
}

void ChipAdd::ResetGateValueFunc() {
  SetText(GreenValuePasstxt, "");
  Stop(&ChipAdd::BonusWintextHideAnimSlower);
}

StepSequence ChipAdd::BonusWintextHideAnimSlower() {
  co_await Seconds{Delay()};
  // Read after the wait, so that what other chips added meanwhile is kept; nothing suspends
  // between this and the write back.
  double total = store().Get(keys::kGoldenFrogFastBonusTotal);
  const double shown = AddTo(total);
  store().Set(keys::kGoldenFrogFastBonusTotal, total);
  store().Set(keys::kMultiplierWInFInalResultPAss, shown);
  SetText(GreenValuePasstxt, machine_bonus::ChipLabel(shown));
  SetText(TotalWinUpdatetxt, AmountText(shown));
}

double NormalChipAdd::AddTo(double& total) {
  const double value = store().Get(keys::kPassingGoldenFastBonusValue);
  total += value;
  return value;
}

double GoldChipsAdd::AddTo(double& total) {
  const double value = store().Get(keys::kGoldenFastBonusStartedBalance);
  total += value;
  return value;
}

double GreenChipAdd::AddTo(double& total) {
  // With a total of 20 and a starting value of 20 this gives 60. The longer delay lets normal and
  // gold chips revealed at the same moment add first, so they are doubled too.
  total = 2 * total + store().Get(keys::kGoldenFastBonusStartedBalance);
  return total;
}

void GreenChipAdd::ResetGateValueFunc() {
  ChipAdd::ResetGateValueFunc();
  // The hops are a sequence of their own, which the base reset does not stop.
  Stop(&GreenChipAdd::CalldragSymbolsAnimFUnc);
}

StepSequence GreenChipAdd::CalldragSymbolsAnimFUnc() {
  co_await Seconds{1.2};
  const int symbol = store().Get(keys::kGreenSymbolIPass);
  if (symbol < 1 || symbol > 3) co_return;
  const DragSet& drags = PassingDragSymbolsSet[symbol - 1];
  for (int visit = 0; visit < kCells; ++visit) {
    // The cell is looked up through the visiting order, but the drag by the visit itself: visit 0
    // tests cell 6 and plays drag 0.
    if (IsShown(PassingNormalSymbolsSet[kVisits[visit]])) Replay(drags[visit]);
    // Nine visits have eight pauses between them. A hidden cell still takes its pause, so the hops
    // keep the same timing whichever chips have landed.
    if (visit < std::ssize(kHops)) co_await Seconds{kHops[visit]};
  }
}

void DragSymbolAnim::OnStart() { Run(StarterFunc()); }

StepSequence DragSymbolAnim::StarterFunc() {
  co_await Seconds{1};
  for (int cell = 0; cell < GreenChipAdd::kCells; ++cell) {
    if (!IsShown(PassNormalSymbols[cell])) continue;
    target_ = points[cell];
    Run(Placement());
  }
}

// Every placement reads the target when it runs, so the picture ends on the last shown cell.
StepSequence DragSymbolAnim::Placement() {
  co_await Seconds{1.5};
  // All three are switched off first, so that only the chosen symbol's animator is left running.
  for (const Ref<Object>& drag : DrahSymbolsOBJ) {
    if (drag) {
      if (const auto animator = drag->Get<Animator>()) animator->SetEnabled(false);
    }
  }
  const int symbol = store().Get(keys::kGreenSymbolIPass);
  if (symbol < 1 || symbol > 3) co_return;
  if (const Ref<Object>& picture = SymbolPass[symbol - 1]) {
    picture->position = target_;
    Show(picture);
  }
  if (const Ref<Object>& drag = DrahSymbolsOBJ[symbol - 1]) {
    if (const auto animator = drag->Get<Animator>()) animator->SetEnabled(true);
  }
}

}  // namespace QX
