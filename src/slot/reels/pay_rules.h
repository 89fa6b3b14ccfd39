#pragma once

#include <cstdint>
#include <vector>

#include "slot/reels/game_result.h"
#include "slot/reels/symbol.h"

namespace QX {

// What a grid pays: a machine's symbols and lines, laid out for fast evaluation. Pure arithmetic.
class PayRules {
 public:
  static constexpr int kMostSymbols = 31;

  struct LinePay {
    int symbol = 0;
    int matches = 0;
    int times = 0;  // the multiple of the line bet, multipliers applied; 0: no win
  };

  PayRules() = default;
  PayRules(std::span<const Symbol> symbols, std::span<const Line> lines);

  // Evaluates the first `result.Line` lines at `result.RealBet`, and the scatters, into `result`.
  // A reel that holds a full-column wild becomes all Wild in `deck`.
  void CheckSpinWin(Deck& deck, GameResult& result) const;
  // For the symbols along one line, from reel 0.
  LinePay Pay(const std::array<int, kReels>& symbols) const;
  int FreeSpinsFor(int scatters) const;

 private:
  // A bit for each symbol that a cell can count as; a wild has them all.
  using Mask = std::uint32_t;

  using CellMasks = std::array<Mask, kReels * kRows>;

  // Turns each reel that holds a full-column wild into wilds, gives each cell the mask of its
  // symbol, and counts the scatters left: one pass over the grid.
  int PrepareCells(Deck& deck, CellMasks& masks) const;
  void PayLines(const Deck& deck, const CellMasks& masks, GameResult& result) const;
  int Multiplier(const std::array<int, kReels>& symbols) const;

  std::array<SymbolType, kMostSymbols> types_{};
  std::array<std::uint8_t, kMostSymbols> isScatter_{}, isColumnWild_{};  // 0 or 1, for sums
  std::array<Mask, kMostSymbols> masks_{};
  std::array<std::array<int, kReels>, kMostSymbols + 1> pays_{};  // the last: a line of wilds
  Mask paysShortRuns_ = 0;  // the symbols that pay for one or two
  std::array<int, kReels> freeSpins_{};
  std::vector<std::array<int, kReels>> lineCells_;
  int columnWild_ = -1;  // what a full-column wild turns into; -1 on a machine without one
};

}  // namespace QX
