#pragma once

#include "slot/reels/slot_game.h"

namespace QX {

// A grid from symbol names as the player sees them, the top row first: "a k q j a / ... / ...".
// Throws std::invalid_argument.
Deck ParseDeck(std::span<const Symbol> symbols, std::string_view rows);

// Decides the grids of coming spins, one for each call, for tests and lab scripts. No control is
// bound to it.
class ReelRig : public Component {
 public:
  explicit ReelRig(Ref<SlotGame> slot) : slot_(std::move(slot)) {}

  void Force(std::string_view rows) { Queue(ParseDeck(slot_->Symbols, rows)); }
  // Each of these lays its symbols along the middle row of a grid on which nothing else pays.
  void ForceLoss() { Queue(Losing()); }
  // Three and five of the last paying symbol in the machine's list, which is its best.
  void ForceLineWin() { ForceRun(BestSymbol(), 3); }
  void ForceFiveInRow() { ForceRun(BestSymbol(), kReels); }
  void ForceFreeSpins() { ForceRun(Index(SymbolType::Scatter), kTriggerCount); }
  void ForceBonus() { ForceRun(Index(SymbolType::Bonus), kTriggerCount); }
  // A line win, with a full-column wild on the second reel.
  void ForceColumnWild();
  // A line win, with a BonusTwo and a BonusTree on the last two reels.
  void ForceMultipliers();

 private:
  void Queue(const Deck& deck) { slot_->forcedDecks.push_back(deck); }
  void ForceRun(int symbol, int length) { Queue(WithRun(symbol, length)); }
  Deck Losing() const;
  Deck WithRun(int symbol, int length) const;
  std::vector<int> PayingSymbols() const;
  int BestSymbol() const { return PayingSymbols().back(); }
  int Index(SymbolType type) const;

  Ref<SlotGame> slot_;
};

}  // namespace QX
