#pragma once

#include <algorithm>
#include <array>
#include <limits>
#include <string_view>

struct VipTier {
  std::string_view name;
  int mostPoints;
  int timeBonus;    // coins
  int hourlyExtra;  // percent on top of the hourly bonus
  int dailyExtra;   // percent on top of the daily reward
};

inline constexpr std::array<VipTier, 8> kVipTiers{{
    {"BRONZE", 500, 10'000, 0, 0},
    {"SILVER", 2'000, 20'000, 10, 10},
    {"GOLD", 3'000, 30'000, 30, 20},
    {"TOPAZ", 4'000, 50'000, 50, 30},
    {"GARNET", 6'000, 80'000, 80, 50},
    {"DIAMOND", 10'000, 110'000, 120, 80},
    {"BLACK D", 15'000, 150'000, 200, 100},
    {"ULTIMATE", std::numeric_limits<int>::max(), 250'000, 300, 120},
}};

constexpr std::size_t VipTierIndex(int points) {
  std::size_t index = 0;
  while (points > kVipTiers[index].mostPoints) ++index;
  return index;
}

constexpr const VipTier& VipTierOf(int points) { return kVipTiers[VipTierIndex(points)]; }

// Where the tier's progress bar ends; the top tier has no bound of its own.
constexpr int VipPanelLimit(int points) { return std::min(VipTierOf(points).mostPoints, 20'000); }

constexpr int VipBarPercent(int points) {
  return std::clamp(points / (VipPanelLimit(points) / 100), 0, 100);
}
