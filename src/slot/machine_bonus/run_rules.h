#pragma once

#include <span>
#include <string>
#include <string_view>

// The arithmetic of the machine bonuses: draws to outcomes, and the amounts that follow.
namespace QX::machine_bonus {

inline constexpr int kCells = 15;  // the overlay cells over the grid, numbered 1 to 15
inline constexpr int kTeasers = 5;
inline constexpr int kGamesInRun = 16;
inline constexpr int kLadderGames = 13;  // a run of the rising multiplier
inline constexpr int kLadderTop = 12;    // its highest progress line

// Drawn at each press from the second after a reset, from 0 to 10.
inline constexpr int kStartDraw = 1;
inline constexpr int kMostDraw = 10;
inline constexpr int kPressesPerRound = 4;  // a round that starts nothing begins again
constexpr bool Teases(int draw) { return draw == 2 || draw == 3 || draw == 5; }
// Which of the five teasers light up for a start or tease: all five for a start.
bool TeaserLit(int teaser, int draw);

// Cells 11 and 15 are never locked; the vault has its own set.
bool Lockable(int cell);
bool VaultLockable(int cell);
inline constexpr double kVaultPerCell = 500'000;
inline constexpr double kVaultStart = 100'000;
inline constexpr int kShellCount = 3;  // the lagoon's, found one a game

// Once a run, when the games left reach `at`, they become `to`. `at` 0: never.
struct ExtraGames {
  int at = 0;
  int to = 0;
};

// The temple's reveal: what a draw from 1 to 6 adds to a credited win, and the overlay entries
// that it uncovers, in order, 300,000 apiece.
inline constexpr int kMostRevealDraw = 6;
inline constexpr double kRevealPerCell = 300'000;
std::span<const int> RevealedEntries(int draw);
double RevealAmount(int draw);

// The chips of the fast bonus: a draw from 1 to 3 gives a value and the label it lands with.
inline constexpr int kChipDraws = 3;
struct DrawnChip {
  double value;
  std::string_view label;
};
const DrawnChip& ChipOfDraw(int draw);
// In thousands: 15000 is "15K", 32500 "32.5K".
std::string ChipLabel(double amount);

// How much the result window's count goes up in a step, toward `target`.
double CountIncrement(double target);

}  // namespace QX::machine_bonus
