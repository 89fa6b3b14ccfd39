#pragma once

#include <vector>

namespace QX {

// One winning payline.
struct WinItem {
  int Line = 0;
  int SymbolIdx = 0;
  int Matches = 0;     // the length of the run from reel 0, wilds included
  double WinGold = 0;  // multipliers applied
};

// What one symbol or one line won over a statistics run.
struct TestItem {
  int ID = 0;
  int Hit = 0;
  double WinGold = 0;
};

// The last spin, and the game that it belongs to: a paid spin and the free spins that it started.
struct GameResult {
  double GameWin = 0;
  double SpinWin = 0;
  std::vector<WinItem> Wins;  // of the last spin, in line order
  int NewFreeSpinCount = 0;   // awarded by the last spin
  // The number of the next free spin: 1 after the awarding spin, the total + 1 after the last.
  int FreeSpinCount = 0;
  int FreeSpinTotalCount = 0;    // 0: no series
  double FreeSpinTotalWins = 0;  // without the awarding spin's own win
  int Line = 0;                  // active lines at the spin
  double RealBet = 0;            // bet per line at the spin
  std::vector<TestItem> TestSymbols;
  std::vector<TestItem> TestLines;

  void ResetGame() {
    GameWin = 0;
    ResetSpin();
    ClearSeries();
  }
  void ResetSpin() {
    SpinWin = 0;
    Wins.clear();
    NewFreeSpinCount = 0;
  }
  // At the start of a spin: forgets a finished series.
  void Spin() {
    if (SeriesFinished()) ClearSeries();
  }
  bool InFreeSpin() const { return FreeSpinTotalCount != 0 && !SeriesFinished(); }
  bool SeriesFinished() const { return FreeSpinCount > FreeSpinTotalCount; }

 private:
  void ClearSeries() {
    FreeSpinTotalWins = 0;
    FreeSpinCount = 0;
    FreeSpinTotalCount = 0;
  }
};

}  // namespace QX
