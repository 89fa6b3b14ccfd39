// What a machine bonus pays, and the result window that shows it.

#include "core/balance.h"
#include "core/keys.h"
#include "core/ledger.h"
#include "engine/game.h"
#include "platform/ranges.h"
#include "slot/controller/scene_slot_game.h"
#include "slot/machine_bonus/machine_bonus.h"

namespace QX {

using namespace machine_bonus;

namespace {

// Seconds from a credited game to its window: the temple's reveal takes longer.
constexpr float kWindowDelay = 3, kRevealWindowDelay = 7;
constexpr float kCurtainAfterWindow = 2;

}  // namespace

void MachineBonus::Credit(double amount, std::string_view reason, Earning earning) {
  scene.mirror.Sync();
  balance::Pay(game(), amount, reason, earning);
  scene.mirror.Sync();
}

void MachineBonus::OpenResultWindow() {
  if (!BuffaloWindow) return;
  BuffaloWindow->ChangegateValueGlobl();
  Show(&BuffaloWindow->object());
}

StepSequence MachineBonus::VampBonusRunResultCallFunc(double win) {
  if (result().InFreeSpin()) {
    Hide(curtain);
    co_return;
  }
  const bool gathers = kind == MachineBonusKind::RevealedCells || kind == MachineBonusKind::Vault;
  if (IsLockedKind() && !GotfastBonusLockedChipGate) {
    co_await Seconds{kWindowDelay};
    Hide(curtain);
    co_return;
  }
  double amount = 0;
  if (!IsLockedKind()) {
    amount = win * VampMultiplyRandomPicker;
  } else {
    amount = gathers ? win + HiestVampProgressAmount : win * shownMultiplier_;
  }
  VampGameWinTotal = amount;
  Credit(amount, "machine bonus", slot().spinEarning);
  store().Set(keys::kMultiplierWInFInalResultPAss, amount);
  co_await Seconds{kind == MachineBonusKind::RevealedCells ? kRevealWindowDelay : kWindowDelay};
  OpenResultWindow();
  co_await Seconds{kCurtainAfterWindow};
  Hide(curtain);
}

StepSequence MachineBonus::GoldenFrogFastBonusFinalResult() {
  if (!store().IsSet(keys::kAnimalBonusGate)) scene.StopSpinButtonHideFunc();
  co_await Seconds{2.8};
  if (!store().IsSet(keys::kAnimalBonusGate)) scene.StopSpinButtonHideFunc();
  const double total = store().Get(keys::kGoldenFrogFastBonusTotal);
  store().Set(keys::kMultiplierWInFInalResultPAss, total);
  if (total > 0) Credit(total, "fast chips", run);
  ClearFastChips();
  OpenResultWindow();
  game().Shared<Ledger>().Finished(Played::MachineBonus, std::exchange(run, {}));
  Restart(&MachineBonus::ReactivateNormalMachineFunc);
}

StepSequence MachineBonus::ReactivateNormalMachineFunc() {
  co_await Seconds{4.5};
  Hide(curtain);
}

// Uncovers cells one after another; how many it uncovers decides what the win gathers.
StepSequence MachineBonus::EraGodsParaoVampBonusSymbolSpliter() {
  EragodsRandmoms = random().Between(1, kMostRevealDraw);
  HiestVampProgressAmount = RevealAmount(EragodsRandmoms);
  co_await Seconds{1.5};
  for (const int entry : RevealedEntries(EragodsRandmoms)) {
    Show(Icon(entry));
    co_await Seconds{0.15};
  }
}

// The buffalo machines' x2 and x3 objects ask for these.
// The window opens once every object of the spin has asked for it, and counts to their sum.
void MachineBonus::FollowMultiplierGates() {
  const bool waiting = rng::any_of(multipliers_, [](const Ref<MultiplierBonusz>& placed) {
    return placed && placed->Pending();
  });
  if (store().IsSet(keys::kBuffaloWindowGate) && BuffaloWindow && !waiting) {
    if (!WindowShown()) {
      OpenResultWindow();
      Hide(curtain);
      game().Shared<Ledger>().Finished(Played::Multiplier);
    }
    store().Set(keys::kBuffaloWindowGate, 0);
  }
  // Objects that ask for no window, in the animal bonus, take their curtain with them.
  if (multiplierCurtain_ && !waiting && !store().IsSet(keys::kBuffaloWindowGate)) {
    multiplierCurtain_ = false;
    if (!WindowShown()) Hide(curtain);
  }
  if (!store().IsSet(keys::kBuffaloAutoSpinGate)) return;
  store().Set(keys::kBuffaloAutoSpinGate, 0);
  // In the animal bonus the games play on by themselves, and no window is asked for: the shown
  // balance takes the multiple now, as the window's collect would have made it.
  if (scene.AnimalBonusGAtePass || store().IsSet(keys::kAnimalBonusGate)) {
    Show(scene.BalanceRefreshGate);
    game().Shared<Ledger>().Finished(Played::Multiplier);
    return;
  }
  Show(curtain);
  multiplierCurtain_ = true;
  scene.StopSpinButtonHideFunc();
}

void MachineBonus::PlaceMultipliers(double win) {
  if (!multiplierLayer) return;
  const Deck& deck = slot().Deck;
  for (int reel = 0; reel < kReels; ++reel) {
    for (int row = 0; row < kRows; ++row) {
      const SymbolType type = slot().GetSymbol(deck[reel * kRows + row]).type;
      if (type != SymbolType::BonusTwo && type != SymbolType::BonusTree) continue;
      const bool triple = type == SymbolType::BonusTree;
      const Ref<Object> placed = multiplierLayer->Instantiate(triple ? x3Template : x2Template);
      placed->position = slot().CellPosition(reel, row);
      const Ref<MultiplierBonusz> multiplier = placed->GetInChildren<MultiplierBonusz>();
      if (!multiplier) throw std::logic_error("a multiplier's look has no MultiplierBonusz");
      multiplier->Multiply(win, slot().spinEarning.Step(static_cast<int>(multipliers_.size())));
      multipliers_.push_back(multiplier);
    }
  }
}

void MachineBonus::ClearMultipliers() {
  for (const Ref<MultiplierBonusz>& placed : multipliers_) {
    if (placed) placed->object().Destroy();
  }
  multipliers_.clear();
}

}  // namespace QX
