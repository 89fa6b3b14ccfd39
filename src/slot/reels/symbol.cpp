/*
 * Looks symbols up by kind, with a linear search of the list for each call.
 */
#include "slot/reels/symbol.h"

#include "platform/ranges.h"

namespace QX {

int IndexOfType(std::span<const Symbol> symbols, SymbolType type) {
  const auto found = rng::find(symbols, type, &Symbol::type);
  return found == symbols.end() ? -1 : static_cast<int>(found - symbols.begin());
}

int CountOfType(std::span<const Symbol> symbols, std::span<const int> cells, SymbolType type) {
  // Each cell must be a valid symbol index, as the span's [] checks nothing.
  return static_cast<int>(
      rng::count_if(cells, [&](int symbol) { return symbols[symbol].type == type; }));
}

}  // namespace QX
