#include <gtest/gtest.h>

#include <limits>

#include "online_table.h"

namespace {

class Tournament : public testing::Test {
 protected:
  SteppedClock clock;
  services::Service service{clock, {}};
  OnlineTable table{service, "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"};
};

TEST_F(Tournament, EachWinCountsOnceAndOnlyWhileLive) {
  table.Spin(100);
  EXPECT_EQ(table.Score(), 0) << "not joined";
  table.Join();
  table.Spin(100);
  table.Spin(0);
  table.Step(5);  // the win stays on show
  table.Spin(250);
  EXPECT_EQ(table.Score(), 350);

  table.spinWin->SetText("1,250");  // not a plain number
  Show(table.scoreGate);
  table.Step(0.5);
  EXPECT_EQ(table.Score(), 350);

  // In free games a spin counts its credit, the win times their multiplier; in the magic picks
  // its own win, since the picks' prizes come by the marker.
  table.store.Set(keys::kBonusGameNowLive, 1);
  table.store.Set(keys::kBonusWinForLive, 700);
  table.Spin(350);
  table.store.Set(keys::kBonusGameNowLive, 0);
  table.store.Set(keys::kMagicBonusGameOn, 1);
  table.Spin(5);
  table.store.Set(keys::kMagicBonusGameOn, 0);
  EXPECT_EQ(table.Score(), 1'055);

  table.store.Set(keys::kBonusWinForLive, 40);
  Show(table.bonusMarker);
  table.Step(2);
  EXPECT_EQ(table.Score(), 1'095);
  EXPECT_FALSE(table.bonusMarker->shown());

  table.manager().UPdateScoreLiveMain = std::numeric_limits<int>::max() - 10;
  table.Spin(100);
  EXPECT_EQ(table.Score(), std::numeric_limits<int>::max());
}

TEST_F(Tournament, TheEndComesOnceAndItsPrizeIsPaidOnce) {
  table.Join();
  table.Spin(12'345);
  table.Step(3);
  EXPECT_EQ(table.Rank(), "1");  // alone on the service
  table.EndPeriod();
  table.Step(3);
  table.Spin(500);
  table.store.Set(keys::kBonusWinForLive, 700);
  Show(table.bonusMarker);
  table.Step(1);
  EXPECT_EQ(table.Score(), 12'345) << "after the end";

  table.manager().UpdateMinutsTest();  // before the prize
  EXPECT_EQ(table.Score(), 12'345);
  const double before = table.store.Get(keys::kCoins);
  table.Collect();
  table.Collect();
  EXPECT_EQ(table.store.Get(keys::kCoins), before + 246 + 99'900'000);
  EXPECT_TRUE(table.refreshGate->shown());

  table.Join();
  EXPECT_EQ(table.Rank(), "0") << "the last tournament's rank pays nothing now";
  table.Step(1);
  EXPECT_EQ(table.Score(), 0) << "nothing of the last tournament is carried into the next";
}

// The power's win is kept at once: the way back to the lobby makes the manager afresh from the
// stored score, maybe before another spin.
TEST_F(Tournament, APowerWinCountsOnceWhileTheTournamentRuns) {
  table.PowerWin(400);
  EXPECT_EQ(table.manager().UPdateScoreLiveMain, 0) << "not joined";
  table.Join();
  table.Spin(100);
  table.PowerWin(100);
  EXPECT_EQ(table.Score(), 200);
  EXPECT_FALSE(table.vipMarker->shown());
  table.Step(2);
  EXPECT_EQ(table.Score(), 200);
  table.EndPeriod();
  table.Step(2);
  table.PowerWin(300);
  EXPECT_EQ(table.manager().UPdateScoreLiveMain, 200) << "after the end";
  EXPECT_EQ(table.Score(), 200);
}

// The manager is made afresh with each machine, and a period may have ended meanwhile.
TEST_F(Tournament, APeriodThatEndedWhileAwayStillOwesItsPrize) {
  for (const char* clock : {"00:00:00", "You can claim your reward!"}) {
    table.Join();
    table.Spin(1'000);
    table.manager().object().Destroy();
    table.Step(0.1);
    table.timer->SetText(clock);  // after a day the clock offers a new period
    table.Bind();
    table.Step(1);
    EXPECT_EQ(table.store.Get(keys::kTournamentStage), keys::tournament_stage::kPrizeDue) << clock;
    const double before = table.store.Get(keys::kCoins);
    table.Collect();
    EXPECT_GT(table.store.Get(keys::kCoins), before) << clock;
  }
  table.Step(1);
  EXPECT_EQ(table.store.Get(keys::kTournamentStage), keys::tournament_stage::kNone)
      << "a clock offering a new period ends nothing that was not joined";
}

// The score is kept in the store and sent with the next win, so a missing login costs none of it.
TEST_F(Tournament, WinsCountWhileTheServiceCannotBeReached) {
  table.wire.service = nullptr;
  table.manager().IsLoggedOnPlayFab = false;
  table.Join();
  table.Spin(100);
  table.Spin(20);
  EXPECT_EQ(table.Score(), 120);
  EXPECT_TRUE(table.log.Has("UpdateStat => Not logged on PlayFab!"));
}

TEST_F(Tournament, AnUnreadableRankAnswerLeavesTheRank) {
  FacebookAndPlayFabManager& manager = table.manager();
  manager.OnCloudHelloWorld("41");
  EXPECT_EQ(table.Rank(), "42");
  for (const char* answer : {"", "first", "-3", "2147483647"}) {
    manager.OnCloudHelloWorld(answer);
    EXPECT_EQ(table.Rank(), "42") << answer;
  }
}

TEST(ScoreText, AbbreviatesTruly) {
  const std::pair<long long, const char*> kCases[] = {
      {0, "0"},
      {1'000'000, "1,000,000"},
      {1'000'001, "1.00M"},
      {5'000'000, "5.00M"},
      {123'456'789, "123.46M"},
      {999'999'999, "1000.00M"},
      {1'000'000'000, "1.00B"},
      {12'000'000'000, "12.00B"},
  };
  for (const auto& [value, text] : kCases) EXPECT_EQ(ScoreText(value), text) << value;
}

}  // namespace
