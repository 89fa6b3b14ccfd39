#pragma once

#include <array>
#include <string_view>

// The numbers of the magic pick bonus.
namespace magic_rules {

inline constexpr int kPicksPerSpin = 4;
inline constexpr int kJackpotsToWin = 3;  // equal jackpot symbols among the four picks
inline constexpr int kTriggerChances = 14;
inline constexpr int kIcons = 3;  // lit one by one; the third starts the bonus

enum class Symbol { Cash, Grand, Major, Minor };

struct Pick {
  Symbol symbol;
  int cash;
  std::string_view label;
};
// By the drawn value, 0 to 9.
inline constexpr std::array<Pick, 10> kPicks{{
    {Symbol::Cash, 8'000, "8,000"},
    {Symbol::Grand, 0, ""},
    {Symbol::Major, 0, ""},
    {Symbol::Minor, 0, ""},
    {Symbol::Cash, 15'000, "15,000"},
    {Symbol::Cash, 100, "100"},
    {Symbol::Cash, 300, "300"},
    {Symbol::Cash, 500, "500"},
    {Symbol::Cash, 1'000, "1,000"},
    {Symbol::Cash, 5'000, "5,000"},
}};

// What one bonus spin's picks add up to.
struct Tally {
  int grand = 0, major = 0, minor = 0;  // symbols of each jackpot
  int cash = 0;

  void Add(int value) {
    const Pick& pick = kPicks.at(value);
    switch (pick.symbol) {
      case Symbol::Grand:
        ++grand;
        break;
      case Symbol::Major:
        ++major;
        break;
      case Symbol::Minor:
        ++minor;
        break;
      case Symbol::Cash:
        cash += pick.cash;
        break;
    }
  }
};

// The count-up's steps, in coins per frame.
inline constexpr int kCashCountStep = 100;
inline constexpr int kJackpotCountStep = 1'000;

}  // namespace magic_rules
