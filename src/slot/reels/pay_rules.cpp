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
    types_.at(index) = symbol.type;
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
  for (const Line& line : lines) {
    auto& cells = lineCells_.emplace_back();
    for (int reel = 0; reel < kReels; ++reel) cells[reel] = CellOf(reel, line.Zevor[reel]);
  }
}

void PayRules::CheckSpinWin(Deck& deck, GameResult& result) const {
  if (columnWild_ >= 0) SpreadColumnWilds(deck);
  result.ResetSpin();
  PayLines(deck, result);
  result.GameWin += result.SpinWin;
  if (result.InFreeSpin()) result.FreeSpinTotalWins += result.SpinWin;

  int scatters = 0;
  for (const int symbol : deck) scatters += types_[symbol] == SymbolType::Scatter;
  result.NewFreeSpinCount = FreeSpinsFor(scatters);
  result.FreeSpinTotalCount += result.NewFreeSpinCount;
  if (result.FreeSpinTotalCount >= 1) ++result.FreeSpinCount;
}

void PayRules::SpreadColumnWilds(Deck& deck) const {
  const auto isColumnWild = [this](int symbol) { return types_[symbol] == SymbolType::WildFC; };
  for (int reel = 0; reel < kReels; ++reel) {
    if (std::ranges::any_of(ColumnOf(deck, reel), isColumnWild)) {
      std::fill_n(&deck[CellOf(reel, 0)], kRows, columnWild_);
    }
  }
}

// Most lines break within three cells and pay nothing, so that is tested first.
void PayRules::PayLines(const Deck& deck, GameResult& result) const {
  for (int line = 0; line < result.Line; ++line) {
    const auto& cells = lineCells_[line];
    const auto mask = [&](int reel) { return masks_[deck[cells[reel]]]; };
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
    last += fits[reel] != 0;
  }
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
  if (triplers > 0) return 3;
  return doublers >= 2 ? 4 : doublers + 1;
}

int PayRules::FreeSpinsFor(int scatters) const {
  return scatters >= kTriggerCount && scatters <= kReels ? freeSpins_[scatters - 1] : 0;
}

}  // namespace QX
