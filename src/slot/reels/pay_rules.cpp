/*
 * Works out what a grid pays. The constructor lays out the symbols and lines as tables, with a bit
 * mask for what each symbol can stand for, so that following a run along a line is an AND of
 * masks. CheckSpinWin first rewrites the reels with full-column wilds and collects the masks, then
 * pays the lines, then awards free spins. The GameResult it fills carries the game and the
 * free-spin series over from one spin to the next.
 */
#include "slot/reels/pay_rules.h"

#include <bit>

namespace QX {
namespace {

void Tally(TestItem& item, double win) {
  ++item.Hit;
  item.WinGold += win;
}

void Record(const WinItem& win, GameResult& result) {
  result.Wins.push_back(win);
  result.SpinWin += win.WinGold;
  if (result.TestSymbols.empty() || result.TestLines.empty()) return;
  Tally(result.TestSymbols[win.SymbolIdx], win.WinGold);
  Tally(result.TestLines[win.Line], win.WinGold);
}

}  // namespace

PayRules::PayRules(std::span<const Symbol> symbols, std::span<const Line> lines) {
  for (std::size_t index = 0; index < symbols.size(); ++index) {
    const Symbol& symbol = symbols[index];
    // at() throws when there are more than kMostSymbols symbols, which covers the unchecked
    // indexing below.
    types_.at(index) = symbol.type;
    isScatter_[index] = symbol.type == SymbolType::Scatter;
    isColumnWild_[index] = symbol.type == SymbolType::WildFC;
    masks_[index] = symbol.IsWild() ? ~Mask{0} : Mask{1} << index;
    if (symbol.type == SymbolType::Normal) pays_[index] = symbol.reward;
    if (pays_[index][0] != 0 || pays_[index][1] != 0) paysShortRuns_ |= masks_[index];
  }
  if (const int scatter = IndexOfType(symbols, SymbolType::Scatter); scatter >= 0) {
    freeSpins_ = symbols[scatter].reward;
  }
  if (IndexOfType(symbols, SymbolType::WildFC) >= 0) {
    columnWild_ = IndexOfType(symbols, SymbolType::Wild);
  }
  // Without a plain Wild to turn into, full-column wilds stay as they lie; otherwise -1 would be
  // written into the grid.
  if (columnWild_ < 0) isColumnWild_.fill(0);
  for (const Line& line : lines) {
    auto& cells = lineCells_.emplace_back();
    for (int reel = 0; reel < kReels; ++reel) cells[reel] = CellOf(reel, line.Zevor[reel]);
  }
}

void PayRules::CheckSpinWin(Deck& deck, GameResult& result) const {
  CellMasks masks;
  const int scatters = PrepareCells(deck, masks);
  result.ResetSpin();
  PayLines(deck, masks, result);
  result.GameWin += result.SpinWin;
  // Tested before the new spins are added, so the awarding spin's win stays out of the series
  // total.
  if (result.InFreeSpin()) result.FreeSpinTotalWins += result.SpinWin;

  result.NewFreeSpinCount = FreeSpinsFor(scatters);
  result.FreeSpinTotalCount += result.NewFreeSpinCount;
  // An award of 10 on a paid spin leaves the count at 1; if no more are won, the tenth free spin
  // leaves it at 11, past the total, which marks the series as finished.
  if (result.FreeSpinTotalCount >= 1) ++result.FreeSpinCount;
}

int PayRules::PrepareCells(Deck& deck, CellMasks& masks) const {
  int scatters = 0;
  for (int reel = 0; reel < kReels; ++reel) {
    const int first = CellOf(reel, 0);
    int columnWilds = 0, columnScatters = 0;
    for (int cell = first; cell < first + kRows; ++cell) {
      const int symbol = deck[cell];
      columnWilds += isColumnWild_[symbol];
      columnScatters += isScatter_[symbol];
      masks[cell] = masks_[symbol];
    }
    // Scatters on a reel that turns wild are not counted.
    if (columnWilds > 0) {
      std::fill_n(&deck[first], kRows, columnWild_);
      std::fill_n(&masks[first], kRows, masks_[columnWild_]);
    } else {
      scatters += columnScatters;
    }
  }
  return scatters;
}

// Most lines break within three cells and pay nothing, so that is tested first.
void PayRules::PayLines(const Deck& deck, const CellMasks& masks, GameResult& result) const {
  for (int line = 0; line < result.Line; ++line) {
    const auto& cells = lineCells_[line];
    const auto mask = [&](int reel) { return masks[cells[reel]]; };
    // A line goes on only if its first three cells can share a symbol, or its first cell can be
    // one that pays for a run of one or two.
    if ((mask(0) & ((mask(1) & mask(2)) | paysShortRuns_)) == 0) continue;
    std::array<int, kReels> symbols;
    for (int reel = 0; reel < kReels; ++reel) symbols[reel] = deck[cells[reel]];
    if (const LinePay pay = Pay(symbols); pay.times != 0) {
      Record({line, pay.symbol, pay.matches, result.RealBet * pay.times}, result);
    }
  }
}

// The run lasts while some symbol fits every cell so far.
PayRules::LinePay PayRules::Pay(const std::array<int, kReels>& symbols) const {
  std::array<Mask, kReels> fits{masks_[symbols[0]]};
  int last = 0;
  for (int reel = 1; reel < kReels; ++reel) {
    fits[reel] = fits[reel - 1] & masks_[symbols[reel]];
    // Once a mask is empty it stays empty, so this sum is the index of the run's last reel.
    // Symbols 3, wild, 3, 5, 3 leave 8, 8, 8, 0, 0 in fits: last is 2, the bit width of 8 is 4,
    // and the result is symbol 3 with 3 matches.
    last += fits[reel] != 0;
  }
  // Five wilds leave all the bits set, which gives index 31, a row of pays_ that stays at zero.
  const int symbol = static_cast<int>(std::bit_width(fits[last])) - 1;
  const int reward = pays_[symbol][last];
  if (reward == 0) return {};
  return {symbol, last + 1, reward * Multiplier(symbols)};
}

// From every cell of the line, inside the run or not.
int PayRules::Multiplier(const std::array<int, kReels>& symbols) const {
  int doublers = 0;
  int triplers = 0;
  for (const int symbol : symbols) {
    doublers += types_[symbol] == SymbolType::Wild2X;
    triplers += types_[symbol] == SymbolType::Wild3X;
  }
  // One tripler gives 3 whatever the doublers; without one, no doubler gives 1, one gives 2, and
  // two or more give 4.
  if (triplers > 0) return 3;
  return doublers >= 2 ? 4 : doublers + 1;
}

int PayRules::FreeSpinsFor(int scatters) const {
  return scatters >= kTriggerCount && scatters <= kReels ? freeSpins_[scatters - 1] : 0;
}

}  // namespace QX
