#include "core/vip_tiers.h"

#include <gtest/gtest.h>

// Each tier holds its upper bound; one point more is the next tier.
TEST(VipTiers, EachBoundBelongsToTheTierBelowIt) {
  const struct {
    int points;
    std::string_view tier;
  } cases[] = {
      {-5, "BRONZE"},     {0, "BRONZE"},      {500, "BRONZE"},    {501, "SILVER"},
      {2000, "SILVER"},   {2001, "GOLD"},     {3000, "GOLD"},     {3001, "TOPAZ"},
      {4000, "TOPAZ"},    {4001, "GARNET"},   {6000, "GARNET"},   {6001, "DIAMOND"},
      {10000, "DIAMOND"}, {10001, "BLACK D"}, {15000, "BLACK D"}, {15001, "ULTIMATE"},
  };
  for (const auto& one : cases) EXPECT_EQ(VipTierOf(one.points).name, one.tier) << one.points;
}
