#pragma once

#include <optional>
#include <span>

#include "linemachines/template_data.h"

// The arithmetic that both line machines share. Cells are numbered row + 3 x reel, the rows Top 0,
// Middle 1 and Bottom 2.
namespace lines {

inline constexpr int kReels = 5;
inline constexpr int kRows = 3;
inline constexpr int kCells = kReels * kRows;
using Faces = std::array<int, kCells>;

// How a line that begins with a Wild finds the symbol it pays.
enum class WildRule {
  StopAtSpecial,  // the reels: a Bonus or Scatter before any Normal makes the Wild the symbol
  PassOverBonus,  // the cascade: a Scatter makes the Wild the symbol; Bonus symbols are passed
};

std::array<int, kReels> CellsOf(const LineNumbersInfo& line);

struct LineResult {
  PayoutInfo payout;
  float value = 0;  // the win, in coins
  bool winner = false;
  std::vector<int> rows;  // of the run's cells, in reading order
};
LineResult EvaluateLine(const Faces& faces, std::span<const IconInfo> icons,
                        const std::array<int, kReels>& cells, PayoutOrder order, WildRule rule,
                        double betPerLine);

int Count(const Faces& faces, std::span<const IconInfo> icons, IconInfo::IconType type);
// Bonus symbols among a line's cells.
int CountOnLine(const Faces& faces, std::span<const IconInfo> icons,
                const std::array<int, kReels>& cells, IconInfo::IconType type);
// Three or more scatters give n x (n - 2) free spins.
int FreeSpinsFor(int scatters);

struct JackpotAddOn {
  int row = 0;  // of the threshold table, from 1
  double amount = 0;
};
// What a line's win adds at the player's level; none below the threshold for the bet.
std::optional<JackpotAddOn> JackpotFor(double betPerLine, double lineWin, int level);

// The pick bonus's opening award by VIP points.
double VipAward(int vipPoints);

// How much more often the draw gives each frequency than Rare.
inline constexpr std::array<int, 4> kFrequencyWeights{10, 7, 4, 2};
// A symbol, drawn by the frequencies; `unit` is uniform from 0 up to 1.
int DrawSymbol(std::span<const IconInfo> icons, float unit);

// Wraps `value` into `first` to `last`.
int Wrap(int value, int first, int last);

}  // namespace lines
