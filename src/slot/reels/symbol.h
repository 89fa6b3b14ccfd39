#pragma once

#include <array>
#include <span>
#include <string>

#include "engine/scene/object.h"

namespace QX {

inline constexpr int kReels = 5;
inline constexpr int kRows = 3;

// The symbol index in each cell of the grid, reel by reel. Row 0 is the bottom row.
using Deck = std::array<int, kReels * kRows>;
constexpr int CellOf(int reel, int row) { return reel * kRows + row; }
inline std::span<const int, kRows> ColumnOf(const Deck& deck, int reel) {
  return std::span<const int, kRows>{&deck[CellOf(reel, 0)], kRows};
}

// Views made ahead for each symbol: enough for every cell, the hidden ones included.
inline constexpr int kSymbolPoolSize = kReels * (kRows + 1);
// This many scatters give free spins, and this many bonus symbols open the bonus.
inline constexpr int kTriggerCount = 3;

enum class SymbolType {
  Normal,   // the only kind that pays on a line
  Wild,     // stands in for any symbol
  Wild2X,   // likewise, and doubles the line's win
  Wild3X,   // likewise, and triples it
  Scatter,  // three or more anywhere give free spins
  Bonus,    // three or more anywhere open the machine's bonus
  WildFC,   // turns its whole column into Wild
  BonusTwo,
  BonusTree,
};
inline constexpr std::array<std::string_view, 9> kSymbolTypeNames{
    "Normal", "Wild", "Wild2X", "Wild3X", "Scatter", "Bonus", "WildFC", "BonusTwo", "BonusTree"};

constexpr std::string_view TypeName(SymbolType type) {
  return kSymbolTypeNames.at(static_cast<std::size_t>(type));
}

// Its position in the machine's list is the symbol index used everywhere else.
struct Symbol {
  std::string name;
  SymbolType type = SymbolType::Normal;
  std::array<int, kReels> frequency{};  // draw weight by reel; 0 keeps it off that reel
  // By match count less one: a Normal symbol's multiple of the line bet, a Scatter's free spins.
  std::array<int, kReels> reward{};
  std::string picture;   // the path of its sprite
  ObjectTemplate prfab;  // its view on the reels

  bool IsWild() const {
    return type == SymbolType::Wild || type == SymbolType::Wild2X || type == SymbolType::Wild3X;
  }
};

// A payline.
struct Line {
  std::array<int, kReels> Zevor{};  // its row on each reel
  Color color;
};

// The first symbol of that kind, or -1.
int IndexOfType(std::span<const Symbol> symbols, SymbolType type);
int CountOfType(std::span<const Symbol> symbols, std::span<const int> cells, SymbolType type);

}  // namespace QX
