/*
 * Turns a drawn grid into store values: which reels hold a bonus, how many there are of each kind,
 * and whether the gates open. SlotGame calls in here in the order of a spin: MayCompleteTrigger
 * while it arms the reels, SignalBonusSymbols right after, and ClearReelSignals once all the reels
 * rest.
 */
#include "slot/reels/bonus_signals.h"

#include "core/keys.h"

namespace QX {
namespace {

constexpr int kNoBonusOnReel = 8;

int CountAnyBonus(std::span<const Symbol> symbols, std::span<const int> cells) {
  return CountOfType(symbols, cells, SymbolType::Bonus) +
         CountOfType(symbols, cells, SymbolType::BonusTwo) +
         CountOfType(symbols, cells, SymbolType::BonusTree);
}

}  // namespace

bool MayCompleteTrigger(std::span<const Symbol> symbols, const Deck& deck, int reel) {
  // Cells are stored reel by reel, so the cells ahead of this reel's row 0 are the earlier reels;
  // for reel 0 the span is empty.
  const auto before = std::span{deck}.first(CellOf(reel, 0));
  return std::max(CountOfType(symbols, before, SymbolType::Scatter),
                  CountOfType(symbols, before, SymbolType::Bonus)) == kTriggerCount - 1;
}

void SignalBonusSymbols(PreferenceStore& store, std::span<const Symbol> symbols, const Deck& deck) {
  for (int reel = 0; reel < kReels; ++reel) {
    if (CountAnyBonus(symbols, ColumnOf(deck, reel)) > 0) store.Set(keys::kSlamRow[reel], reel);
  }
  const int bonuses = CountOfType(symbols, deck, SymbolType::Bonus);
  store.Set(keys::kBonusSymbolCountWOnDouble, bonuses);
  store.Set(keys::kBonusWIld3xSymbolCountWOn, CountOfType(symbols, deck, SymbolType::BonusTwo));
  store.Set(keys::kBonusSymbolCountWOnThriple, CountOfType(symbols, deck, SymbolType::BonusTree));

  // A nonzero lock leaves the gates as they are, though the counts above are already written.
  if (store.Get(keys::kLockAnimalBonusGamesPtre) != 0) return;
  if (bonuses >= kTriggerCount) {
    store.Set(keys::kBonusGameReadyGate, 1);
    store.Set(keys::kBonusSymbolCountWOn, bonuses);
    store.Set(keys::kBonusWild3XGameReadyGateZeus, 1);
  }
  // The kinds add up here, so a mix can open this gate while the two above stay as they were.
  if (CountAnyBonus(symbols, deck) >= kTriggerCount) store.Set(keys::kBonusWild3XGameReadyGate, 1);
}

void ClearReelSignals(PreferenceStore& store) {
  store.Set(keys::kBoostreelCount, 0);
  for (const auto& key : keys::kSlamRow) store.Set(key, kNoBonusOnReel);
}

}  // namespace QX
