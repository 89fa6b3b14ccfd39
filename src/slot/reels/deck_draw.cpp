/*
 * Draws grids cell by cell from weighted tables. The constructor expands the symbols' weights into
 * one table per reel, and GetDeck fills a grid from them with numbers from the source that the
 * RNGType picks. The tables are built once, so a later change to a symbol's frequency does not
 * reach a DeckDraw that already exists.
 */
#include "slot/reels/deck_draw.h"

#include "slot/reels/mt19937.h"

namespace QX {
namespace {

// `below(n)` draws a number from 0 to n - 1.
Deck Fill(const std::array<QXChoice, kReels>& tables, const auto& below) {
  Deck deck;
  for (int reel = 0; reel < kReels; ++reel) {
    const std::span<const int> table = tables[reel].Table();
    const int total = static_cast<int>(table.size());
    for (int row = 0; row < kRows; ++row) {
      deck[CellOf(reel, row)] = QXChoice::ChoiceIn(table, below(total));
    }
  }
  return deck;
}

}  // namespace

int FixedWeight(SymbolType type) {
  switch (type) {
    case SymbolType::Bonus:
      return 7;
    case SymbolType::Scatter:
      return 5;
    case SymbolType::Wild:
      return 27;
    default:
      return 0;
  }
}

int DrawWeight(const Symbol& symbol, int reel) {
  const int fixed = FixedWeight(symbol.type);
  // Zero from FixedWeight means that the kind has no fixed weight, so the reel's own frequency
  // counts.
  return fixed != 0 ? fixed : symbol.frequency[reel];
}

DeckDraw::DeckDraw(std::span<const Symbol> symbols, RNGType type, RandomSource& random)
    : rngType(type),
      randomEngine(random),
      randomRuntime(random.NewSeed()),
      randomMersenneTwister(std::make_unique<MersenneTwister::MT19937>()) {
  CreateChoice(symbols);
}

// Defined here, where MT19937 is a complete type, as the unique_ptr needs to delete it.
DeckDraw::~DeckDraw() = default;

void DeckDraw::CreateChoice(std::span<const Symbol> symbols) {
  for (int reel = 0; reel < kReels; ++reel) {
    choice[reel].Clear();
    for (int index = 0; index < std::ssize(symbols); ++index) {
      // The id is the symbol's index, so weights 2 and 3 for the first two symbols give a table
      // that begins 0, 0, 1, 1, 1.
      choice[reel].Add(index, DrawWeight(symbols[index], reel));
    }
  }
}

Deck DeckDraw::GetDeck() {
  if (rngType == RNGType::MersenneTwister) {
    // RandomRange includes its upper end, hence total - 1.
    return Fill(choice,
                [&](int total) { return randomMersenneTwister->RandomRange(0, total - 1); });
  }
  RandomSource& random = rngType == RNGType::EngineRandom ? randomEngine : randomRuntime;
  return Fill(choice, [&](int total) { return random.Range(0, total); });
}

}  // namespace QX
