#include "slot/reels/symbol.h"

namespace QX {

int IndexOfType(std::span<const Symbol> symbols, SymbolType type) {
  const auto found = std::ranges::find(symbols, type, &Symbol::type);
  return found == symbols.end() ? -1 : static_cast<int>(found - symbols.begin());
}

int CountOfType(std::span<const Symbol> symbols, std::span<const int> cells, SymbolType type) {
  return static_cast<int>(
      std::ranges::count_if(cells, [&](int symbol) { return symbols[symbol].type == type; }));
}

}  // namespace QX
