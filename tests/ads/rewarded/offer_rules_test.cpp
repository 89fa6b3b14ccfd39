/*
 * Checks the reward arithmetic with no scene or ad client: the pause before a failed load is tried
 * again, and what a pack's videos credit. A series keeps its place between calls, so order
 * matters: Choose picks the pack, Credit gives the amount of the current video, and AfterCredit
 * moves on and tells what follows.
 */
#include "ads/rewarded/offer_rules.h"

#include <gtest/gtest.h>

using namespace rewarded;

// From the second failure the pause is 2^(failures - 1) s: 32 after six, while seven would give 64
// and is cut to 60. The case of 1000 holds the cap far past the point where a shifted int would
// overflow.
TEST(RetryPause, NoneAfterTheFirstFailureThenDoublingUpToAMinute) {
  const std::vector<std::pair<int, double>> cases{{1, 0},  {2, 2},  {3, 4},   {4, 8},
                                                  {6, 32}, {7, 60}, {40, 60}, {1000, 60}};
  for (const auto& [failures, pause] : cases) {
    EXPECT_EQ(RetryPause(failures), pause) << failures << " failures";
  }
}

// Credits each video of a press of `pack` while every video is shown, until nothing follows.
std::vector<double> PlayOut(PackSeries& series, Pack pack) {
  series.Choose(pack);
  std::vector<double> credits{series.Credit()};
  for (Next next = series.AfterCredit(); next != Next::Nothing; next = series.AfterCredit()) {
    credits.push_back(series.Credit());
    // For a series this comes from the third AfterCredit and announces the fourth video, whose
    // credit has just been taken, so no further call is made.
    if (next == Next::LastVideo) break;
  }
  return credits;
}

TEST(PackSeries, TheSeriesPaysFourTimesAndASinglePackOnce) {
  PackSeries series;
  EXPECT_EQ(PlayOut(series, Pack::Series), std::vector<double>(4, 1'000'000));
  EXPECT_FALSE(series.MegaAdsActivated);
  EXPECT_EQ(series.adLoopCount, 0);
  EXPECT_EQ(PlayOut(series, Pack::Small), std::vector<double>{100'000});
  EXPECT_EQ(PlayOut(series, Pack::Large), std::vector<double>{500'000});
  EXPECT_EQ(kSeriesTotal, 4'000'000);
}

TEST(PackSeries, ASinglePackAfterABrokenSeriesPaysItsOwnAndTheSeriesStartsAfresh) {
  PackSeries series;
  series.Choose(Pack::Series);
  series.AfterCredit();  // the second video then could not be shown
  EXPECT_EQ(series.NextVideoNumber(), 2);
  series.Choose(Pack::Small);
  EXPECT_EQ(series.Credit(), 100'000);
  EXPECT_EQ(series.AfterCredit(), Next::Nothing);
  EXPECT_EQ(PlayOut(series, Pack::Series).size(), 4u);
}

TEST(PackSeries, PressingTheSeriesAgainGoesOnWhereItStopped) {
  PackSeries series;
  series.Choose(Pack::Series);
  series.AfterCredit();
  series.AfterCredit();  // two paid; the third could not be shown
  series.Choose(Pack::Series);
  EXPECT_EQ(series.NextVideoNumber(), 3);
  EXPECT_EQ(series.AfterCredit(), Next::LastVideo);
  EXPECT_EQ(series.Credit(), 1'000'000);
}
