/*
 * Opens the time bonus with a chosen level and a countdown already in the store, then checks what
 * its clock shows, pays and writes back. EnterWith stores both values before Enter, so the scene
 * starts from them. The way back to the menu is tried during a spin.
 */
#include "scenes/dialogs/dialog_game.h"
#include "slot/dialogs/uisg_message.h"

class TimeBonus : public DialogGame {
 protected:
  void EnterWith(double secondsLeft, double level = 2) {
    store.Set(keys::kSelectedLevel, level);
    store.Set(keys::kGameTimeSV[1], secondsLeft);
    Enter();
  }
};

TEST_F(TimeBonus, ShowsTheStoredTimeOfItsSlot) {
  // 520.2 s is 8 minutes and 40.2 s, with the fraction dropped. A time below zero shows as a new
  // countdown of 1900 s, 31:40. Level 6 ignores the 3 s, which belong to entry 1.
  const std::tuple<double, double, const char*> cases[]{{520.2, 2.9, "8:40"},
                                                        {119.9, 2, "1:59"},
                                                        {5.4, 2, "READY!"},
                                                        {-7, 2, "31:40"},
                                                        {3, 6, "21:40"}};
  for (const auto& [seconds, level, label] : cases) {
    EnterWith(seconds, level);
    EXPECT_EQ(timer->text->text(), label) << seconds;
  }
}

TEST_F(TimeBonus, CollectingPaysTheTierAndStoresTheNewCountdown) {
  store.Set(keys::kVipPoints, 2000);
  EnterWith(8);
  Press("Clock");
  EXPECT_EQ(Gained(), 0);
  Wait(3);
  // Three of the 8 s have passed, so the clock is ready; the second press must add nothing.
  Press("Clock");
  Press("Clock");
  EXPECT_EQ(Gained(), 20'000);
  EXPECT_EQ(Reported(), 20'000);
  EXPECT_NEAR(store.Get(keys::kGameTimeSV[1]), 1900, 0.1);
}

TEST_F(TimeBonus, TheWayBackWaitsForTheSpinAndStoresTheTime) {
  EnterWith(600);
  slot->object().Get<QX::ReelRig>()->ForceLineWin();
  slot->Spin();
  timer->BacktoMenuButton();
  EXPECT_TRUE(QX::SpinsHeld(*game));
  ASSERT_TRUE(WaitUntil([&] { return IsShown(timer->passingLoadingSet); }));
  EXPECT_FALSE(slot->InSpin);
  EXPECT_NEAR(store.Get(keys::kGameTimeSV[1]), 600 - game->time(), 0.2);
  EXPECT_TRUE(WaitUntil([&] { return game->scenes().current() == "MainMenu"; }, 3));
}

TEST_F(TimeBonus, TheWayBackIsRefusedWhenThatSpinWinsFreeSpins) {
  EnterWith(600);
  slot->object().Get<QX::ReelRig>()->ForceFreeSpins();
  slot->Spin();
  timer->BacktoMenuButton();
  Wait(20);
  EXPECT_EQ(game->scenes().current(), "Test");
  EXPECT_TRUE(QX::UISGMessage::IsOpen(*game));
  EXPECT_FALSE(QX::SpinsHeld(*game));
}
