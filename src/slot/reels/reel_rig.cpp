/*
 * Builds grids to order and queues them in forcedDecks, from which SlotGame takes one per spin
 * before it goes back to random draws. The Force methods other than Force itself start from the
 * grid of Losing, and WithRun lays a symbol over its middle row from reel 0.
 */
#include "slot/reels/reel_rig.h"

#include <fmt/format.h>

#include <sstream>

#include "platform/ranges.h"

namespace QX {
namespace {

constexpr int kMiddleRow = kRows / 2;

}  // namespace

Deck ParseDeck(std::span<const Symbol> symbols, std::string_view rows) {
  std::istringstream words{std::string{rows}};
  std::vector<int> cells;
  for (std::string word; words >> word;) {
    if (word == "/") continue;
    const auto found = rng::find(symbols, word, &Symbol::name);
    if (found == symbols.end()) throw std::invalid_argument{"no symbol is named " + word};
    cells.push_back(static_cast<int>(found - symbols.begin()));
  }
  Deck deck;
  // The slashes are skipped, so the number of words is checked, not where the rows break.
  if (cells.size() != deck.size()) throw std::invalid_argument{"a grid has three rows of five"};
  for (int i = 0; i < std::ssize(cells); ++i) {
    // The text starts with the top row, and row 0 is the bottom one: word 0 goes to reel 0, row 2,
    // and word 14 to reel 4, row 0.
    deck[CellOf(i % kReels, kRows - 1 - i / kReels)] = cells[i];
  }
  return deck;
}

void ReelRig::ForceColumnWild() {
  Deck deck = WithRun(BestSymbol(), 3);
  deck[CellOf(1, kMiddleRow)] = Index(SymbolType::WildFC);
  Queue(deck);
}

void ReelRig::ForceMultipliers() {
  Deck deck = WithRun(BestSymbol(), 3);
  deck[CellOf(3, kMiddleRow)] = Index(SymbolType::BonusTwo);
  deck[CellOf(4, kMiddleRow)] = Index(SymbolType::BonusTree);
  Queue(deck);
}

// Neighbouring reels share no symbol, given seven that pay; the best is kept for the runs.
Deck ReelRig::Losing() const {
  const std::vector<int> paying = PayingSymbols();
  if (paying.size() <= 2 * kRows) throw std::logic_error{"too few paying symbols to force a grid"};
  Deck deck;
  for (std::size_t cell = 0; cell < deck.size(); ++cell) {
    // With seven paying symbols the cells cycle through the first six: reel 0 takes entries 0 to
    // 2, reel 1 takes 3 to 5, and reel 2 takes 0 to 2 again.
    deck[cell] = paying[cell % (paying.size() - 1)];
  }
  return deck;
}

Deck ReelRig::WithRun(int symbol, int length) const {
  Deck deck = Losing();
  for (int reel = 0; reel < length; ++reel) deck[CellOf(reel, kMiddleRow)] = symbol;
  return deck;
}

std::vector<int> ReelRig::PayingSymbols() const {
  std::vector<int> paying;
  for (int index = 0; index < std::ssize(slot_->Symbols); ++index) {
    if (slot_->Symbols[index].type == SymbolType::Normal) paying.push_back(index);
  }
  return paying;
}

int ReelRig::Index(SymbolType type) const {
  const int index = slot_->GetSymbolIdxByType(type);
  // Stops here because -1 in a grid would later be used as an index into the symbol tables.
  if (index < 0) throw std::logic_error{fmt::format("this machine has no {}", TypeName(type))};
  return index;
}

}  // namespace QX
