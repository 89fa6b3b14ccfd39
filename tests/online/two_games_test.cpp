#include <gtest/gtest.h>

#include "online_table.h"

namespace {

// Two games on one service, each with a player of its own, through a whole tournament.
TEST(TwoGames, RankEachOtherThroughATournament) {
  SteppedClock clock;
  services::Service service{clock, {}};
  OnlineTable ada{service, "0123456789abcdef0123456789abcdef"};
  OnlineTable bo{service, "fedcba9876543210fedcba9876543210"};
  const auto both = [&](double seconds) {
    for (double done = 0; done < seconds; done += 0.5) {
      ada.Step(0.5);
      bo.Step(0.5);
    }
  };
  // A spin, and the time it takes for the rank to come back and the next refresh to be free.
  const auto spin = [&](OnlineTable& table, int win) {
    table.Spin(win);
    both(9);
  };

  ada.Join();
  bo.Join();
  spin(ada, 500);
  spin(bo, 300);
  EXPECT_EQ(ada.Rank(), "1");
  EXPECT_EQ(bo.Rank(), "2");

  spin(bo, 400);
  spin(ada, 1);
  EXPECT_EQ(bo.Rank(), "1");
  EXPECT_EQ(ada.Rank(), "2");
  EXPECT_EQ(bo.Score(), 700);
  EXPECT_EQ(ada.Score(), 501);

  ada.EndPeriod();
  bo.EndPeriod();
  both(3);
  EXPECT_EQ(bo.Rank(), "1");
  EXPECT_EQ(ada.Rank(), "2");
  const double adaBefore = ada.store.Get(keys::kCoins), boBefore = bo.store.Get(keys::kCoins);
  ada.Collect();
  bo.Collect();
  EXPECT_EQ(ada.store.Get(keys::kCoins), adaBefore + 10 + 49'950'000);
  EXPECT_EQ(bo.store.Get(keys::kCoins), boBefore + 14 + 99'900'000);

  // A new tournament starts both at 0; the one who joins first and wins leads.
  bo.Join();
  ada.Join();
  spin(ada, 50);
  EXPECT_EQ(ada.Rank(), "1");
}

}  // namespace

namespace {

TEST(TwoGames, AnOutageCostsNoScore) {
  SteppedClock clock;
  services::Service service{clock, {}};
  OnlineTable ada{service, "0123456789abcdef0123456789abcdef"};
  OnlineTable bo{service, "fedcba9876543210fedcba9876543210"};
  const auto spin = [&](OnlineTable& table, int win) {
    table.Spin(win);
    for (int i = 0; i < 18; ++i) {
      ada.Step(0.5);
      bo.Step(0.5);
    }
  };
  ada.Join();
  bo.Join();
  spin(bo, 150);
  spin(ada, 100);
  EXPECT_EQ(ada.Rank(), "2");

  ada.wire.service = nullptr;
  spin(ada, 120);
  spin(ada, 80);
  EXPECT_EQ(ada.Score(), 300);
  EXPECT_EQ(ada.Rank(), "2") << "as last known";
  ada.wire.service = &service;
  spin(ada, 1);
  EXPECT_EQ(ada.Rank(), "1");
}

}  // namespace
