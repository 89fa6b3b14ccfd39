/*
 * Tests the two reward clocks over simulated time: the tournament countdown, whose start and
 * length are kept in the store, and the daily reward, whose first instance lives on from scene to
 * scene. Each fixture has a Begin that launches a scene and runs one frame. Calling it again in
 * the same test plays the part of re-entering the scene, while the store and the clock carry on.
 */
#include "core/keys.h"
#include "shell/rewards/daily_rewards.h"
#include "shell/rewards/tournament_clock.h"
#include "support/test_game.h"

using namespace Pellwick;

class TournamentClock : public TestGame {
 protected:
  // Puts the clock and its display on one object. restartDue decides whether the Due object is
  // shown at the start, which is the state the display finds when it begins.
  void Begin(bool restartDue) {
    Launch([this, restartDue](Ref<Object> root) {
      const Ref<Object> holder = root->AddChild("Clock");
      const auto clock = holder->Add<DailyRewards>();
      clock->isSingleton = false;
      clock->rewards = {{"tournament", 0, ""}};
      face = holder->Add<DailyRewardsInterface>();
      face->passingTimerGate = root->AddChild("Due");
      face->passingTimerGate->SetShown(restartDue);
      face->textTimeDue = root->AddChild("Timer")->Add<Text>();
      face->LIveStateTExtPAss = root->AddChild("Status")->Add<Text>();
    });
    Frames(1);
  }
  std::string timer() const { return face->textTimeDue->text(); }

  Ref<DailyRewardsInterface> face;
};

TEST_F(TournamentClock, CountsAPeriodDownToZeroAndKeepsItAcrossScenes) {
  Begin(true);
  EXPECT_EQ(timer(), "You can claim your reward!");
  EXPECT_EQ(face->LIveStateTExtPAss->text(), "");

  random.script = {3, 3, 25};  // the length held until the first frame, then the period's
  face->RestartTimer();
  Frames(1);
  EXPECT_EQ(face->LIveStateTExtPAss->text(), "Live");
  // The drawn 25 is stored as it is and shown as 25 minutes and 59 seconds.
  EXPECT_EQ(timer(), "00:25:59");
  EXPECT_EQ(store.Get(keys::kGlobalTimerGate), 25);
  EXPECT_EQ(store.Get(keys::kTutorialGate), 0);

  // Re-entering the scene goes on from the stored start and length.
  Wait(600);
  Begin(false);
  Frames(1);
  // Ten minutes have gone since the restart, so 25:59 has become 15:59. A countdown begun anew
  // would not show this.
  EXPECT_EQ(timer(), "00:15:59");

  // This uses up the remaining 15:59 and half a second more. Zero is already on display, but the
  // reward is ready only after a further second.
  Wait(15 * 60 + 59.5);
  EXPECT_EQ(timer(), "00:00:00");
  EXPECT_FALSE(face->readyToClaim);
  Wait(1);
  EXPECT_TRUE(face->readyToClaim);
  EXPECT_EQ(timer(), "00:00:00");
}

TEST_F(TournamentClock, ADayAfterTheLastRestartIsReadyInsteadOfCounting) {
  Begin(true);
  face->RestartTimer();
  Frames(1);
  // 25 hours is more than a day after the restart, whatever length was drawn for the period.
  clock.Advance(25 * 3600);
  Begin(false);
  EXPECT_TRUE(face->readyToClaim);
  // Here the claim text appears at once, whereas a period that runs out while being watched stays
  // at 00:00:00.
  EXPECT_EQ(timer(), "You can claim your reward!");
}

class DailyClock : public TestGame {
 protected:
  Ref<DailyRewardsMain> Begin() {
    Ref<DailyRewardsMain> made;
    Launch([&](Ref<Object> root) {
      made = root->AddChild("Daily")->Add<DailyRewardsMain>();
      made->rewards = {{"coins", 1'000, ""}, {"coins", 2'000, ""}};
    });
    Frames(1);
    return made;
  }
};

TEST_F(DailyClock, TheFirstOneOutlivesItsSceneAndKeepsTimeWithoutItsPanel) {
  // The second scene brings a DailyRewardsMain of its own, which sets up the meeting of an old and
  // a new instance.
  catalog.builders["Other"] = [](Ref<Object> root) {
    root->AddChild("Daily")->Add<DailyRewardsMain>();
  };
  const Ref<DailyRewardsMain> first = Begin();
  http.Answer("testtest", "7");
  Frames(1);
  first->ClaimPrize();
  EXPECT_EQ(first->availableReward, 0);

  game->scenes().Load("Other");
  Frames(2);
  // An ASSERT, because the lines below read through first and need it to be alive.
  ASSERT_TRUE(first);
  EXPECT_EQ(DailyRewardsMain::instance(*game), first);
  EXPECT_EQ(http.requests.size(), 1u);  // the later copy asked nothing

  Wait(90);
  // After 90 seconds of frames in a scene that never had its panel, its time may differ from the
  // clock by less than 50 ms either way.
  EXPECT_LT(abs(clock.now - first->now), std::chrono::milliseconds{50});
}
