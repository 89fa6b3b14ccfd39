#pragma once

#include <memory>
#include <vector>

#include "platform/random_source.h"
#include "slot/reels/symbol.h"

namespace MersenneTwister {
class MT19937;
}

namespace QX {

enum class RNGType { EngineRandom, RuntimeRandom, MersenneTwister };

// A weighted choice among ids.
class QXChoice {
 public:
  void Clear() { idByValue_.clear(); }
  void Add(int id, int weight) { idByValue_.insert(idByValue_.end(), weight, id); }
  int ValueTotal() const { return static_cast<int>(idByValue_.size()); }
  // Each id takes as many values as its weight, in the order added; -1 outside the total.
  int Choice(int value) const { return ChoiceIn(idByValue_, value); }
  // The same, from a table held in a local, which a loop of draws need not read again.
  std::span<const int> Table() const { return idByValue_; }
  static int ChoiceIn(std::span<const int> table, int value) {
    return value >= 0 && value < std::ssize(table) ? table[value] : -1;
  }

 private:
  std::vector<int> idByValue_;  // weights are small, and a look-up beats a walk
};

// Bonus, Scatter and Wild have one weight on every reel of every machine; 0 for the other kinds.
int FixedWeight(SymbolType type);
// The weight with which the symbol is really drawn on that reel.
int DrawWeight(const Symbol& symbol, int reel);

// Draws grids. Every cell is a weighted draw of its own: there are no reel strips.
class DeckDraw {
 public:
  // `random` must outlive this. Every reel needs a symbol with a weight.
  DeckDraw(std::span<const Symbol> symbols, RNGType type, RandomSource& random);
  ~DeckDraw();

  Deck GetDeck();

 private:
  void CreateChoice(std::span<const Symbol> symbols);

  std::array<QXChoice, kReels> choice;
  RNGType rngType;
  RandomSource& randomEngine;
  SeededRandom randomRuntime;
  std::unique_ptr<MersenneTwister::MT19937> randomMersenneTwister;
};

}  // namespace QX
