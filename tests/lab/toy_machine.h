#pragma once

#include "core/balance.h"
#include "core/keys.h"
#include "core/ledger.h"
#include "core/number_text.h"
#include "engine/engine.h"
#include "lab/world/world.h"

// What goes wrong at the toy machine's tenth spin.
enum class Flaw { None, LostCredit, CoverLeftUp, NeverEnds, StaleLabel, Throws };

// The smallest machine that the bots take for one: they know its class and operation by name.
class ToyZevor : public Component {
 public:
  explicit ToyZevor(Flaw flaw) : flaw_(flaw) {}

  // The toy lends coins, up to a point, and refuses a spin beyond it.
  static constexpr double kMostDebt = 1'000;
  void Spin() {
    if (!spinning_ && balance::Stored(game()) >= -kMostDebt) Run(Turn());
  }
  // A grant of its own beside the machine, there only when a script shows it.
  void Gift() { balance::PayGrant(game(), 5, "gift"); }
  bool Busy() const override { return spinning_; }

  Ref<Object> cover;
  Ref<Text> label;

 private:
  StepSequence Turn() {
    constexpr int kFlawedSpin = 10;
    Ledger& ledger = game().Shared<Ledger>();
    const Earning spin = ledger.CountSpin();
    if (ledger.spins() == kFlawedSpin) struck_ = flaw_;
    spinning_ = true;
    Show(cover);
    balance::Pay(game(), -1, Ledger::kBet, spin);
    co_await Seconds{2};
    const double win = random().Between(0, 2);
    balance::Pay(game(), win, "win", spin);
    if (struck_ == Flaw::LostCredit) ledger.Credit(7, "a win that never arrives", spin.Step(1));
    if (struck_ == Flaw::Throws) throw std::logic_error("a broken reel");
    SetShown(cover, struck_ == Flaw::CoverLeftUp);
    spinning_ = struck_ == Flaw::NeverEnds;
  }
  void OnFrame() override {
    label->SetText(AmountText(struck_ == Flaw::StaleLabel ? 1 : balance::Stored(game())));
  }

  Flaw flaw_;
  Flaw struck_ = Flaw::None;
  bool spinning_ = false;
};

// A game whose only scene, "Toy", is that machine.
inline lab::WorldOptions ToyGame(Flaw flaw = Flaw::None) {
  const auto build = [flaw](const Ref<Object>& root) {
    const auto machine = root->Add<ToyZevor>(flaw);
    machine->label = root->AddChild("Balance")->Add<Text>();
    const auto button = root->AddChild("Spin")->Add<Button>();
    button->object().size = {200, 200};
    button->OnPress(OPERATION(machine, Spin));
    const auto gift = root->AddChild("Gift")->Add<Button>();
    gift->object().size = {200, 200};
    gift->object().position = {0, 500};
    gift->OnPress(OPERATION(machine, Gift));
    Hide(gift);
    machine->cover = root->AddChild("Curtain")->Add<Cover>();
    machine->cover->size = kCanvas;
    Hide(machine->cover);
  };
  return {.catalog = {"Toy", {{"Toy", build}}}};
}
