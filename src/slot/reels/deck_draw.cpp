#include "slot/reels/deck_draw.h"

#include "slot/reels/mt19937.h"

namespace QX {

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
  return fixed != 0 ? fixed : symbol.frequency[reel];
}

DeckDraw::DeckDraw(std::span<const Symbol> symbols, RNGType type, RandomSource& random)
    : rngType(type),
      randomEngine(random),
      randomRuntime(random.NewSeed()),
      randomMersenneTwister(std::make_unique<MersenneTwister::MT19937>()) {
  CreateChoice(symbols);
}

DeckDraw::~DeckDraw() = default;

void DeckDraw::CreateChoice(std::span<const Symbol> symbols) {
  for (int reel = 0; reel < kReels; ++reel) {
    choice[reel].Clear();
    for (int index = 0; index < std::ssize(symbols); ++index) {
      choice[reel].Add(index, DrawWeight(symbols[index], reel));
    }
  }
}

Deck DeckDraw::GetDeck() {
  Deck deck;
  for (int reel = 0; reel < kReels; ++reel) {
    const QXChoice& table = choice[reel];
    for (int row = 0; row < kRows; ++row) {
      deck[CellOf(reel, row)] = table.Choice(Below(table.ValueTotal()));
    }
  }
  return deck;
}

int DeckDraw::Below(int total) {
  if (rngType == RNGType::EngineRandom) return randomEngine.Range(0, total);
  if (rngType == RNGType::RuntimeRandom) return randomRuntime.Range(0, total);
  return randomMersenneTwister->RandomRange(0, total - 1);
}

}  // namespace QX
