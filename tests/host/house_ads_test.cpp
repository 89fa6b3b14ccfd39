#include "host/ads/house_ads.h"

#include "engine/draw/stage.h"
#include "engine/engine.h"
#include "engine/widgets/popup.h"
#include "host/ads/house_ad_view.h"
#include "support/test_game.h"

namespace {

// Counts the frames in which it runs.
class Ticker : public Component {
 public:
  int frames = 0;

 protected:
  void OnFrame() override { ++frames; }
};

constexpr Vec2 kCloseButton{430, 830};
constexpr Vec2 kStoreButton{0, -790};

class HouseAdsTest : public TestGame {
 protected:
  HouseAdsTest() {
    platform.ads = &ads;
    betweenFrames = [this](float seconds) { ads.Update(seconds); };
    Launch([&](Ref<Object> scene) {
      ticker = scene->AddChild("Ticker")->Add<Ticker>();
      // A question of the game is open: the ad must still come on top of it.
      const Ref<Object> question = scene->AddChild("Question");
      question->size = {1080, 1920};
      question->Add<Popup>();
      question->Add<Button>()->OnPress(Listener(ticker, [this] { events += "question "; }));
    });
    ads.Attach(game.get());
  }
  ~HouseAdsTest() override { ads.Attach(nullptr); }

  // A loaded ad of the kind asked for, with its events written into `events`.
  template <class Ad>
  std::shared_ptr<Ad> Loaded(std::shared_ptr<Ad> ad) {
    ad->Load({});
    EXPECT_TRUE(WaitUntil([&] { return ad->IsLoaded(); }, 3));
    return ad;
  }
  std::shared_ptr<InterstitialAd> Interstitial() {
    auto ad = ads.NewInterstitial("unit");
    ad->SetEvents({.loaded = [this] { events += "loaded "; },
                   .failedToLoad = [this](const std::string& why) { events += why + " "; },
                   .opening = [this] { events += "opening "; },
                   .closed = [this] { events += "closed "; },
                   .leavingApplication = [this] { events += "leaving "; }});
    return ad;
  }

  // A machine's tune that plays now.
  bool Tune() const {
    return std::ranges::any_of(
        audio.playing, [](const auto& voice) { return voice.second.starts_with("music/"); });
  }

  HouseAds ads{settings, device, log};
  Ref<Ticker> ticker;
  std::string events;
};

TEST_F(HouseAdsTest, ALoadTakesAMomentAndFailsWithoutTheNetwork) {
  auto ad = Interstitial();
  ad->Load({});
  Wait(HouseAds::kLoadSeconds - 0.2);
  EXPECT_FALSE(ad->IsLoaded());
  Wait(0.4);
  EXPECT_TRUE(ad->IsLoaded());
  EXPECT_EQ(events, "loaded ");

  device.reachable = false;
  events.clear();
  ad->Load({});
  Wait(HouseAds::kLoadSeconds + 0.2);
  EXPECT_FALSE(ad->IsLoaded());
  EXPECT_NE(events.find("No connection"), std::string::npos) << events;
}

TEST_F(HouseAdsTest, TheGameStandsStillAndSilentUntilTheAdIsClosedAfterItsCountdown) {
  auto ad = Interstitial();
  Loaded(ad);
  ad->Show();
  Frames(2);
  EXPECT_TRUE(ads.Showing());
  EXPECT_TRUE(audio.held);
  EXPECT_TRUE(Tune());  // the machine's own, begun after the game's sounds were held
  const int frames = ticker->frames;
  Tap(kStoreButton);  // the player follows the ad out of the game, and comes back to it
  Frames(2);
  ASSERT_EQ(device.opened.size(), 1u);
  EXPECT_NE(device.opened[0].find(settings.appId), std::string::npos);
  Tap(kCloseButton);  // too early: there is only the countdown
  Wait(HouseAdView::kInterstitialSeconds - 1);
  EXPECT_EQ(ticker->frames, frames);
  EXPECT_TRUE(ads.Showing());

  Wait(1.2);
  Tap(kCloseButton);
  Frames(2);
  EXPECT_FALSE(ads.Showing());
  EXPECT_FALSE(audio.held);
  EXPECT_FALSE(Tune());
  EXPECT_GT(ticker->frames, frames);
  EXPECT_EQ(events, "loaded opening leaving closed ");
  EXPECT_FALSE(ad->IsLoaded());  // an ad is shown once
}

TEST_F(HouseAdsTest, AVideoEarnsItsRewardOnlyWhenWatchedToTheEnd) {
  int earned = 0;
  auto watched = ads.NewRewarded("video");
  watched->OnEarnedReward([&](const std::string&, double) { ++earned; });
  Loaded(watched)->Show();
  Wait(HouseAdView::kVideoSeconds + 0.2);
  Tap(kCloseButton);
  Frames(2);
  EXPECT_EQ(earned, 1);

  ads.musicOn = [] { return false; };  // the player has switched music off
  auto cut = ads.NewInterstitial("unit");
  Loaded(cut)->Show();
  Frames(2);
  EXPECT_FALSE(Tune());
  cut->Destroy();  // its holder ends early
  Frames(2);
  EXPECT_FALSE(ads.Showing());
  EXPECT_FALSE(audio.held);
  EXPECT_EQ(earned, 1);
}

TEST_F(HouseAdsTest, AnAdThatItsHolderDroppedStillLoadsAndRaisesItsEvents) {
  Interstitial()->Load({});
  Wait(HouseAds::kLoadSeconds + 0.2);
  EXPECT_EQ(events, "loaded ");
}

}  // namespace

TEST_F(HouseAdsTest, AnAdGoesOverAPopUpThatStaysOpenBeneathIt) {
  const Ref<Object> dialog = ticker->object().AddChild("Dialog");
  dialog->SetShown(false);
  dialog->Add<Popup>();
  dialog->SetShown(true);
  auto ad = Loaded(ads.NewRewarded("unit"));
  ad->Show();
  Frames(2);
  ASSERT_TRUE(game->stage().TopPopup());
  EXPECT_EQ(game->stage().TopPopup()->object().name, "HouseAd");
}
