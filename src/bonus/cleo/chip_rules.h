#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The arithmetic of the chip bonus: its variants, its draws, and the board of 15 cells.
namespace QX::chips {

inline constexpr int kReels = 5, kRows = 3, kCells = kReels * kRows;
// The collect points that win the Grand jackpot, and what a full Lockin board counts as.
inline constexpr int kWinTarget = 60, kFullBoardPoints = 70;
// No chip value or total grows past this, however often it doubles.
inline constexpr std::int64_t kMostCoins = 1'000'000'000'000'000;

// The value of "ClassyBonusGameID".
enum class Variant { Collect = 1, Lockin = 2, Jewel = 3 };

struct VariantRules {
  std::string_view title;
  int spins;
  bool locking;  // chips stay in their cells for the whole bonus
};
const VariantRules& RulesOf(Variant variant);
// 1 to 3; anything else is Collect Chips.
Variant VariantOf(int id);

enum class Kind { None, Major, Normal };
// From a draw of 0 to 9: one in ten is a Major chip, three in ten a Normal one.
Kind KindOf(int draw);

enum class Jackpot { None, Minor, Major };
struct ChipValue {
  std::int64_t coins;
  Jackpot jackpot;  // the ticker that gave the coins, if any
};
// From a draw of 1 to 10. Jewel Blast chips can carry the current Minor or Major counter.
ChipValue ValueOf(Variant variant, int draw, std::int64_t minor, std::int64_t major);

// Thousands, whole, followed by "K": 16,000 shows "16K" and 5,400 "5K".
std::string ChipLabel(std::int64_t coins);
// Rows and reels count from 1.
constexpr int CellOf(int reel, int row) { return kRows * (reel - 1) + (row - 1); }

std::int64_t AddCoins(std::int64_t a, std::int64_t b);  // saturates at kMostCoins
int Saturated32(std::int64_t coins);

// The 15 cells; reel 1 holds cells 0 to 2.
struct Board {
  std::array<bool, kCells> shown{};  // a chip is on the cell
  std::array<bool, kCells> free{};   // of the locking variants: nothing is locked there
  std::array<std::int64_t, kCells> value{};

  void Clear() { shown.fill(false); }
  void FreeAll() { free.fill(true); }
  bool Full() const;
  // A Major chip of the locking variants landed on `landed`: every other chip pays its value
  // again and doubles. Returns what they paid.
  std::int64_t PayAndDouble(int landed);
};

}  // namespace QX::chips
