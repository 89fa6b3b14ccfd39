/*
 * Drives two interstitial controllers on a fake ad client: a plain one that does not ask again
 * after a failure, and a live door that does and can also open the tournament scene. The
 * constructor launches a scene with both, and each asks for its ad at the start; a test then
 * settles the pending loads with Finish or calls an ad's event callbacks itself.
 */
#include "ads/simple_controllers.h"

#include "core/ledger.h"
#include "engine/engine.h"
#include "support/fake_ads.h"
#include "support/test_game.h"

namespace {

class SimpleControllersTest : public TestGame {
 protected:
  SimpleControllersTest() {
    platform.ads = &ads;
    catalog.builders["Live"] = [](Ref<Object> root) { root->AddChild("Board"); };
    catalog.builders["Elsewhere"] = [](Ref<Object>) {};
    Launch([&](Ref<Object> scene) {
      plain = scene->AddChild("Plain")->Add<showads>();
      door = scene->AddChild("Door")->Add<GoogleMobileAdsDemoScript>();
    });
  }
  // Searches from the newest ad back, since a controller that asks again leaves its older ads in
  // the list. Throwing on no match fails the test instead of returning a reference to nothing.
  const FakeAds::Ad& AdOf(const std::string& unit) const {
    for (auto ad = ads.ads.rbegin(); ad != ads.ads.rend(); ++ad) {
      if ((*ad)->unit == unit) return **ad;
    }
    throw std::logic_error("no ad of " + unit);
  }
  int Made(const std::string& unit) const {
    return static_cast<int>(std::ranges::count(ads.ads, unit, [](auto& ad) { return ad->unit; }));
  }

  FakeAds ads;
  Ref<showads> plain;
  Ref<GoogleMobileAdsDemoScript> door;
};

TEST_F(SimpleControllersTest, EachStartsWithItsOwnUnitAndLogsEveryEvent) {
  const std::string simple = settings.ads.simpleUnit, live = settings.ads.liveDoorUnit;
  // The order is that in which the constructor adds the components.
  EXPECT_EQ(ads.initialised, (std::vector{simple, live}));
  EXPECT_EQ(Made(simple), 1);
  EXPECT_EQ(Made(live), 1);

  // Before its ad has loaded, the plain one's press shows and asks for nothing.
  plain->GameOver();
  EXPECT_EQ(ads.shows(), 0);
  EXPECT_EQ(Made(simple), 1);

  ads.Finish(true);
  plain->GameOver();
  // Loading and opening are reported by the fake; the close and the leaving are sent by hand.
  const InterstitialEvents& events = AdOf(simple).events;
  events.closed();
  events.leavingApplication();
  EXPECT_EQ(ads.shows(), 1);
  for (const char* text :
       {"HandleAdLoaded event received", "HandleAdOpened event received",
        "HandleAdClosed event received", "HandleAdLeavingApplication event received"}) {
    EXPECT_TRUE(log.Has(text)) << text;
  }
  EXPECT_TRUE(plain->spent());
  EXPECT_EQ(game->Shared<Ledger>().finished(Played::Interstitial), 1);
}

TEST_F(SimpleControllersTest, OnlyTheLiveDoorAsksAgainAfterAFailureAtOnceAndThenLater) {
  const std::string simple = settings.ads.simpleUnit, live = settings.ads.liveDoorUnit;
  ads.Finish(false, "no network");
  EXPECT_TRUE(log.Has("HandleFailedToReceiveAd event received with message: no network"));
  EXPECT_EQ(Made(simple), 1);
  EXPECT_EQ(Made(live), 2);  // at once
  // The two from the start plus one more: the live door initialises the ads again when it asks
  // again.
  EXPECT_EQ(ads.initialised.size(), 3u);

  // Fails what is pending, now the door's second ad. Looks 0.1 s before and 0.1 s after the end of
  // the pause prove that the third request waits for it.
  ads.Finish(false);
  Wait(ads::RetryPause(2) - 0.1);
  EXPECT_EQ(Made(live), 2);
  Wait(0.2);
  EXPECT_EQ(Made(live), 3);

  // A press while nothing has loaded asks again too.
  door->GameOver();
  EXPECT_EQ(Made(live), 4);
  EXPECT_EQ(ads.shows(), 0);
}

TEST_F(SimpleControllersTest, TheLiveDoorLaysTheTournamentOverItsSceneOnce) {
  door->GoLiveFunc();
  // No frame runs between the two calls; a second Board would mean that the scene was laid over
  // twice.
  door->GoLiveFunc();
  Frames(1);
  EXPECT_TRUE(game->scenes().IsLoaded("Live"));
  int boards = 0;
  game->scenes().FindLive([&](Object& object) {
    boards += object.name == "Board";
    // Returning false keeps the search going, so it counts over all live objects instead of
    // stopping at a match.
    return false;
  });
  EXPECT_EQ(boards, 1);
  EXPECT_EQ(game->scenes().current(), "Test");
}

TEST_F(SimpleControllersTest, BothDestroyTheirAdWhenTheSceneEnds) {
  game->scenes().Load("Elsewhere");
  Frames(1);
  for (const auto& ad : ads.ads) EXPECT_TRUE(ad->destroyed) << ad->unit;
}

}  // namespace
