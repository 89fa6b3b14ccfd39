/*
 * Checks when the scene asks for ads and shows them, and how the countdown's marks are read. The
 * countdown test feeds texts straight to ReadCountdown; the others call Start, which builds a
 * scene around a fake ad service, then change texts or visibility and let frames or time pass.
 * Results are read from the fake's list of ads, the store and the scene's objects. Start has to
 * come first in those tests, since it fills in the breaks pointer they work through.
 */
#include "ads/interstitial_ad_scene.h"

#include "core/keys.h"
#include "engine/engine.h"
#include "support/fake_ads.h"
#include "support/test_game.h"

namespace {

using QX::InterstitialAdScene;

TEST(CountdownMarks, EachFiringMarkTriggersOnceUntilALaterMarkReArmsIt) {
  struct Case {
    std::vector<std::string_view> texts;  // one a frame
    int triggers, bannersShown, bannersHidden;
  };
  // In the row that begins with "20:00", the one trigger and the one hide come from a 20:00. The
  // repeated text adds nothing, and the 15:00 does not fire, or a banner would have been counted
  // as shown.
  const std::vector<Case> cases{
      {{"30:41", "30:40", "30:40", "30:39", "30:30", "30:30", "28:40", "28:40"}, 2, 1, 0},
      {{"28:40", "28:20", "27:20", "26:42", "26:41", "26:40"}, 2, 1, 2},
      // 20:00 hides the banner only as it fires, 15:00 shows it only as it fires.
      {{"20:00", "20:00", "15:00"}, 1, 0, 1},
      {{"19:50", "15:00", "14:50", "15:00"}, 2, 2, 1},
      {{"08:00", "07:50", "07:40", "8:00"}, 1, 1, 1},
  };
  for (const Case& test : cases) {
    // The gates carry what has fired from frame to frame, so each case needs its own set and its
    // texts must be read in order.
    ads::CountdownGates gates;
    int triggers = 0, shown = 0, hidden = 0;
    for (const std::string_view text : test.texts) {
      const ads::MarkOutcome mark = ads::ReadCountdown(text, gates);
      triggers += mark.trigger;
      shown += mark.showBanner;
      hidden += mark.hideBanner;
    }
    // The first text is printed on failure to tell which case it was.
    EXPECT_EQ(triggers, test.triggers) << test.texts.front();
    EXPECT_EQ(shown, test.bannersShown) << test.texts.front();
    EXPECT_EQ(hidden, test.bannersHidden) << test.texts.front();
  }
}

class AdBreaksTest : public TestGame {
 protected:
  void Start(int machine = 7) {
    // The ad service, the machine number and the builder are in place before Launch, because the
    // scene uses them as it starts.
    platform.ads = &ads;
    store.Set(keys::kJackpotMachnId, machine);
    // An empty scene is enough for NextScene to have somewhere to go.
    catalog.builders["AdViewScene"] = [](Ref<Object>) {};
    Launch([&](Ref<Object> scene) {
      const auto object = [&](const char* name, bool shown) {
        Ref<Object> made = scene->AddChild(name);
        made->SetShown(shown);
        return made;
      };
      const auto text = [&](const char* name) { return scene->AddChild(name)->Add<Text>(); };
      breaks = scene->AddChild("Breaks")->Add<InterstitialAdScene>();
      breaks->TimerCOunt = text("Countdown");
      breaks->statusLabel = text("Status");
      breaks->PromoBanner = object("Banner", false);
      breaks->PackWheels = object("Wheel", true);
      breaks->WheelWinAMount = text("Prize");
      breaks->TokensCount = text("Chips");
      // A count of "0" is itself a trigger, so the chips start above it to keep the first frames
      // quiet.
      breaks->TokensCount->SetText("3");
      breaks->MegaWInGAte = object("BigWin", false);
      breaks->JackpotGate = object("Jackpot", false);
      breaks->FreespinGate = object("FreeSpins", false);
      breaks->ReadyGate = object("Ready", false);
      breaks->passingRefreshingPanel = object("Panel", false);
    });
  }
  // Ads that have been replaced stay in the list. The scene makes one request as it starts, which
  // Moments subtracts; retries after a failed load are counted too, so Moments fits only tests in
  // which no load fails.
  int Requests() const { return static_cast<int>(ads.ads.size()); }
  // Every moment asks for a fresh ad, so the number of ads made counts the moments.
  int Moments() const { return Requests() - 1; }

  FakeAds ads;
  Ref<InterstitialAdScene> breaks;
};

TEST_F(AdBreaksTest, StartsWithTheMachinesIdentifierAndAnAdOfItsUnit) {
  // Machine 23 is expected to use the identifier of machine 7, while MachinID still holds 23.
  for (const auto& [machine, identifier] : std::vector<std::pair<int, std::string>>{
           {15, settings.ads.MachineId(15)}, {23, settings.ads.MachineId(7)}}) {
    // Clears what the first launch recorded, so that the second machine is judged on its own
    // single request.
    ads = {};
    Start(machine);
    EXPECT_EQ(ads.initialised, std::vector{identifier});
    EXPECT_EQ(breaks->MachinID, machine);
    ASSERT_EQ(Requests(), 1);
    EXPECT_EQ(ads.last().unit, settings.ads.schedulerUnit);
    EXPECT_EQ(ads.last().loads, 1);
  }
}

TEST_F(AdBreaksTest, AMomentOffersAFreshAdOnTheRefreshPanelThreeSecondsLater) {
  Start();
  breaks->TimerCOunt->SetText("30:40");
  Frames(1);
  EXPECT_EQ(store.Get(keys::kAdsIdGate), 3);
  EXPECT_EQ(Moments(), 1);
  // The two waits straddle the delay: the panel must be hidden 0.1 before it is over and shown 0.1
  // after.
  Wait(InterstitialAdScene::kPanelDelay - 0.1);
  EXPECT_FALSE(breaks->passingRefreshingPanel->shown());
  Wait(0.2);
  EXPECT_TRUE(breaks->passingRefreshingPanel->shown());

  // Not loaded yet: the press asks again, and the panel goes a second later.
  breaks->DoneAdLoadButtonFunc();
  EXPECT_EQ(ads.shows(), 0);
  EXPECT_EQ(Moments(), 2);
  Wait(InterstitialAdScene::kPanelLinger + 0.1);
  EXPECT_FALSE(breaks->passingRefreshingPanel->shown());

  // The newest ad now counts as loaded, so the same press that asked for another ad before shows
  // one this time.
  ads.Finish(true);
  breaks->DoneAdLoadButtonFunc();
  EXPECT_EQ(ads.shows(), 1);
}

TEST_F(AdBreaksTest, TheWheelTriggersOnItsLastChipOnceAndOnEachListedPrizeOfANewTurn) {
  Start();
  breaks->TokensCount->SetText("0");
  // Several frames with the same text prove that the trigger follows the change and not each frame
  // spent at "0".
  Frames(3);
  EXPECT_EQ(Moments(), 1);
  breaks->TokensCount->SetText("2");
  Frames(1);
  breaks->TokensCount->SetText("0");
  Frames(1);
  EXPECT_EQ(Moments(), 1);  // once in its life

  // Only one moment may come of these three prizes, although "50,000" appears twice with another
  // prize between.
  for (const char* prize : {"50,000", "1,000", "50,000"}) {
    breaks->WheelWinAMount->SetText(prize);
    Frames(2);
  }
  EXPECT_EQ(Moments(), 2);  // no new turn in between
  // A prize of "0" marks the new turn, and it has to stand for a frame to be noticed.
  breaks->WheelWinAMount->SetText("0");
  Frames(1);
  breaks->WheelWinAMount->SetText("400,000");
  Frames(2);
  EXPECT_EQ(Moments(), 3);
  EXPECT_EQ(store.Get(keys::kAdsIdGate), 3);
}

TEST_F(AdBreaksTest, AWinPanelTriggersOnceUntilTheReadySignShowsWhileItIsHidden) {
  Start();
  struct Panel {
    Ref<Object> object;
    int code;
  };
  for (const Panel& panel : {Panel{breaks->MegaWInGAte, 11}, Panel{breaks->JackpotGate, 12},
                             Panel{breaks->FreespinGate, 13}}) {
    // Moments add up over the panels, two for each, so every panel is measured from its own
    // starting count.
    const int before = Moments();
    Show(panel.object);
    Frames(3);
    EXPECT_EQ(store.Get(keys::kAdsIdGate), panel.code);
    Hide(panel.object);
    Frames(1);
    Show(panel.object);
    Frames(1);
    EXPECT_EQ(Moments(), before + 1);  // no ready sign in between
    // The order matters: the panel has to be hidden during the frame in which the ready sign
    // shows, or it would not be armed again.
    Hide(panel.object);
    Show(breaks->ReadyGate);
    Frames(1);
    Hide(breaks->ReadyGate);
    Show(panel.object);
    Frames(1);
    EXPECT_EQ(Moments(), before + 2);
    Hide(panel.object);
  }
}

TEST_F(AdBreaksTest, ADelayedShowRetriesEveryEightSecondsAndSaysSoUntilAnAdHasShown) {
  Start();
  breaks->ShowInterstitial();
  EXPECT_EQ(breaks->statusLabel->text(), "Loading interstitial ad...");
  Wait(InterstitialAdScene::kLoadWait + 0.1);
  EXPECT_EQ(breaks->statusLabel->text(), "Ad not loaded. Click load to request an ad.");
  // Counted after the first wait, so that the next two waits account for exactly one further
  // request, with nothing shown while no ad has loaded.
  const int requests = Requests();
  Wait(2 * InterstitialAdScene::kLoadWait);
  EXPECT_EQ(Requests(), requests + 1);
  EXPECT_EQ(ads.shows(), 0);

  ads.Finish(true);
  // Blanked so that a message written by a later retry would be noticed.
  breaks->statusLabel->SetText("");
  Wait(2 * InterstitialAdScene::kLoadWait);
  EXPECT_EQ(ads.shows(), 1);
  EXPECT_EQ(breaks->statusLabel->text(), "");  // it did show
  Wait(3 * InterstitialAdScene::kLoadWait);
  EXPECT_EQ(ads.shows(), 1);

  // Retries end once an ad has shown, even by another press.
  ads.Close();
  breaks->GameOver();
  ads.Finish(true);
  breaks->DoneAdLoadButtonFunc();
  // An ad is made ready after each wait, so a retry left over from GameOver would have one to show
  // and raise the count to 3. The expected 2 are the earlier show and the press.
  for (int i = 0; i < 4; ++i) {
    Wait(InterstitialAdScene::kLoadWait);
    ads.Finish(true);
  }
  EXPECT_EQ(ads.shows(), 2);
}

TEST_F(AdBreaksTest, AFailedLoadIsRetriedAtOnceAndThenAfterGrowingPauses) {
  Start();
  // No time passes before the next check, so the first retry must come without a pause.
  ads.Finish(false);
  EXPECT_EQ(Requests(), 2);
  ads.Finish(false);
  Wait(ads::RetryPause(2) - 0.1);
  EXPECT_EQ(Requests(), 2);
  Wait(0.2);
  EXPECT_EQ(Requests(), 3);
  ads.Finish(false);
  // After the third failure the former pause no longer suffices. The wait that follows brings the
  // total to RetryPause(3) plus 0.1, and only then does the fourth request appear.
  Wait(ads::RetryPause(2) + 0.1);
  EXPECT_EQ(Requests(), 3);  // the pause has grown
  Wait(ads::RetryPause(3) - ads::RetryPause(2));
  EXPECT_EQ(Requests(), 4);
  ads.Finish(true);
  // The oldest ad's callback still runs, but must not start a retry on behalf of the ad that has
  // taken its place.
  ads.ads.front()->events.failedToLoad("late");  // of an ad since replaced
  EXPECT_EQ(Requests(), 4);
}

TEST_F(AdBreaksTest, NextSceneGoesThroughTheDoorAndTheAdIsDestroyedWithTheScene) {
  Start();
  std::function<void()> held;
  // The door keeps the callback instead of running it, which shows that the scene changes only
  // when the door lets it.
  breaks->door = [&](std::function<void()> leave) { held = std::move(leave); };
  breaks->NextScene();
  Frames(1);
  EXPECT_EQ(game->scenes().current(), "Test");
  held();
  // The change of scene is checked a frame after the callback, along with the destruction of the
  // last ad.
  Frames(1);
  EXPECT_EQ(game->scenes().current(), "AdViewScene");
  EXPECT_TRUE(ads.last().destroyed);
  EXPECT_TRUE(log.Has("InterstitialAdTest was destroyed!"));
}

}  // namespace
