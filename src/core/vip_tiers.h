#pragma once

#include <array>
#include <limits>
#include <string_view>

struct VipTier {
  std::string_view name;
  int mostPoints;
  int timeBonus;  // coins
};

inline constexpr std::array<VipTier, 8> kVipTiers{{
    {"BRONZE", 500, 10'000},
    {"SILVER", 2'000, 20'000},
    {"GOLD", 3'000, 30'000},
    {"TOPAZ", 4'000, 50'000},
    {"GARNET", 6'000, 80'000},
    {"DIAMOND", 10'000, 110'000},
    {"BLACK D", 15'000, 150'000},
    {"ULTIMATE", std::numeric_limits<int>::max(), 250'000},
}};

constexpr std::size_t VipTierIndex(int points) {
  std::size_t index = 0;
  while (points > kVipTiers[index].mostPoints) ++index;
  return index;
}

constexpr const VipTier& VipTierOf(int points) { return kVipTiers[VipTierIndex(points)]; }
