/*
 * Checks the player's coins, levels and tournament prize through the store. Begin launches the
 * game on the same store, so a second call acts as a reload. The stored coins are the amount
 * owned, while the shown balance may take time to count up to them.
 */
#include "core/player/user_data.h"

#include "core/balance.h"
#include "core/keys.h"
#include "support/test_game.h"

class PlayerState : public TestGame {
 protected:
  void Begin() {
    Launch([this](Ref<Object> root) { player = root->AddChild("UserData")->Add<UserData>(); });
  }
  Ref<UserData> player;
};

TEST_F(PlayerState, KeepsCoinsPaidElsewhereDuringACountUp) {
  Begin();
  player->AddCoins(40, true, 1);
  Wait(2);
  EXPECT_NEAR(store.Get(keys::kMainBalance), 1'020, 0.5);
  balance::PayGrant(*game, 500, "elsewhere");
  player->AddCoins(-100, false, 0);
  // 1,000 + 40 + 500 - 100. The change without a count also brings the shown balance to the coins
  // at once.
  EXPECT_EQ(store.Get(keys::kCoins), 1'440);
  EXPECT_EQ(store.Get(keys::kMainBalance), 1'440);
}

// Ten coins a second per bet step, unless that would roll one count for longer than five seconds.
TEST_F(PlayerState, ACountUpKeepsItsPaceButEndsWithinFiveSeconds) {
  struct Case {
    double amount;
    int speed;
    double afterTwoSeconds;
  };
  // The first two run at 10 and 20 a second and need 4 and 5 s. At 30 a second 40,000 would take
  // over 22 minutes, so it runs at 40,000 / 5 = 8,000 a second, which makes 16,000 after two.
  for (const Case& c : {Case{40, 1, 20}, Case{100, 2, 40}, Case{40'000, 3, 16'000}}) {
    SCOPED_TRACE(c.amount);
    Begin();
    // The store keeps what earlier cases added, so the checks measure from here.
    const double before = store.Get(keys::kCoins);
    player->AddCoins(c.amount, true, c.speed);
    Wait(2);
    EXPECT_NEAR(store.Get(keys::kMainBalance) - before, c.afterTwoSeconds, 0.5);
    Wait(3.1);
    EXPECT_EQ(store.Get(keys::kMainBalance) - before, c.amount);
  }
}

TEST_F(PlayerState, ALevelSurvivesAReloadAndTheSecondPaysItsBonus) {
  Begin();
  player->AddExperience(1'000);
  // The reload must find level 2 in the store. Reaching it paid nothing; the next 1,000 of
  // experience brings 1,200 coins.
  Begin();
  EXPECT_EQ(player->progress.level, 2);
  EXPECT_EQ(store.Get(keys::kCoins), 1'000);
  player->AddExperience(1'000);
  EXPECT_EQ(store.Get(keys::kCoins), 2'200);
}

TEST_F(PlayerState, TheTournamentPrizeFollowsScoreAndRank) {
  Begin();
  store.Set(keys::kLiveScoreLoopUpdate, 12'345);
  player->TournmntTimerTextPositionMy = player->object().Add<Text>();
  // Ranks 4 and ? get the same 246, and rank 2 gets 49,950,000 more. A rank that is not a number
  // is thus paid like one without a place prize.
  const std::map<std::string, double> prizes{{"2", 49'950'246}, {"4", 246}, {"?", 246}};
  for (const auto& [rank, prize] : prizes) {
    const double before = store.Get(keys::kCoins);
    player->TournmntTimerTextPositionMy->SetText(rank);
    player->CoinsAdderOutCallingFunc();
    EXPECT_EQ(store.Get(keys::kCoins) - before, prize) << rank;
  }
}

TEST_F(PlayerState, ALevelReachedElsewhereIsPaidOnceWithThePanelOfTheDisplayCopy) {
  store.Set(keys::kDbStarter, 0.0);
  store.Set(keys::kCoins, 5'000);
  store.Set(keys::kLevel, 3);
  store.Set(keys::kMainLevel, 2);
  // The first launch finds the two stored levels apart, pays 1,200 and shows the panel. The second
  // runs on the store that the first left and must pay nothing, or the coins would reach 7,400.
  for (const bool first : {true, false}) {
    Ref<Object> panel;
    Launch([&](Ref<Object> root) {
      panel = root->AddChild("LevelBonus");
      Hide(panel);
      root->AddChild("Shown")->Add<UserDataTwo>()->LevelUpBpnusSets = panel;
      player = root->AddChild("UserData")->Add<UserData>();
    });
    EXPECT_EQ(store.Get(keys::kCoins), 6'200);
    EXPECT_EQ(panel->shown(), first);
  }
}

// The bar follows the progress into the level, and past 1.1 of it shows only a sliver.
TEST(PlayerLevelTest, TheBarShowsASliverOnceFarPastTheLevel) {
  constexpr float kSliver = 0.02f;
  struct Case {
    double experience;
    float width;
  };
  // The width is (experience - 500) / (1,000 - 500): 750 gives 0.5, and 1,040 gives 1.08, which is
  // still drawn past the full bar. At 1,050 the ratio of 1.1 already turns into the sliver.
  const std::vector<Case> cases{{500, 0}, {750, 0.5f}, {1'040, 1.08f}, {1'050, kSliver}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.experience);
    const PlayerLevel level{.level = 2,
                            .experience = c.experience,
                            .lastLevelExperience = 500,
                            .experienceToLevel = 1'000};
    EXPECT_FLOAT_EQ(level.BarWidth(kSliver), c.width);
  }
  // A default level spans no experience, so the width must be a plain 0 and not the result of
  // dividing by that span.
  EXPECT_EQ(PlayerLevel{}.BarWidth(kSliver), 0) << "no span to fill";
}
