#pragma once

// What the lobby gives away, in coins.
namespace grant {

inline constexpr int kHourly = 30'000;
inline constexpr int kWelcome = 10'000'000;
inline constexpr int kFirstVisit = 10'000;
inline constexpr int kDayOne = 2'000;
inline constexpr int kLaterDay = 4'000;
inline constexpr int kGift = 40'000;
inline constexpr int kTimed = 1'200;
inline constexpr int kFreeCoins = 10'000'000;
inline constexpr int kLowBalance = 10'000;  // up to which the free coins are offered

inline constexpr float kTimedSeconds = 15.2f;

}  // namespace grant
