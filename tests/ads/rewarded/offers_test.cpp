/*
 * Plays the rewarded-video offers through a whole game on a fake ad client: the lobby, a machine,
 * a result window and the packs. SetUp fills the store, launches the scene and lets the first
 * loads finish; a test then presses an offer, waits a little over four seconds for the video, and
 * reads coins, shown balance, ledger and panels. The credit comes while the video is still on
 * show, so CloseVideo matters where something has to follow the video.
 */
#include "ads/rewarded/single_offers.h"
#include "ads/rewarded/video_packs.h"
#include "core/keys.h"
#include "core/kit/qx_setting.h"
#include "core/ledger.h"
#include "support/fake_ads.h"
#include "support/test_game.h"

// The offers on a fake client. Unless a test says otherwise, every load succeeds a frame later.
class VideoOffers : public TestGame {
 protected:
  void SetUp() override {
    platform.ads = &ads;
    // Pending loads are settled here between frames, and the flag is read each time, so a test can
    // cut or restore the network midway.
    betweenFrames = [this](float) {
      if (network)
        ads.Finish(true);
      else
        ads.Finish(false, "no network");
    };
    store.Set(keys::kCoins, 1'000);
    store.Set(keys::kMainBalance, 1'000);
    Launch([this](Ref<Object> root) {
      this->root = root;
      refreshGate = root->AddChild("BalanceRefreshGate");
      refreshGate->SetShown(false);
      lobby = root->AddChild("Lobby")->Add<RewardsVideoAds>();
      lobby->WaitLoadtxtpass = root->AddChild("Wait");
      lobby->noVideoNotice = root->AddChild("NoVideo");
      lobby->noVideoText = lobby->noVideoNotice->Add<Text>();
      machine = root->AddChild("Machine")->Add<RewardsGameplayAds>();
      machine->PurchasedDoneGate = refreshGate;
      result = root->AddChild("Result")->Add<RewardAdsForBuffalo>();
      result->PurchaseDoneGate = refreshGate;
      result->BuffaloPanel = root->AddChild("Window");
      packs = root->AddChild("Packs")->Add<RewardsVideoAdsFever>();
      packs->MainAdsPanel = root->AddChild("Panel");
      packs->NxtAdLoadPanel = root->AddChild("Next");
    });
    // Gives the components time to start and their first loads to settle, so tests begin with
    // videos ready or, offline, with failures already counted.
    Frames(2);
  }
  // Ends the video that shows, as the player would.
  void CloseVideo() { ads.Close(); }
  int Shows(const std::string& unit) const {
    int shows = 0;
    // Shows are summed over the unit's ads because the next video comes as a new ad, leaving
    // earlier shows on older entries.
    for (const auto& ad : ads.ads) shows += ad->unit == unit ? ad->shows : 0;
    return shows;
  }
  const Ledger& ledger() const { return game->Shared<Ledger>(); }

  FakeAds ads;
  bool network = true;
  Ref<Object> root;
  Ref<Object> refreshGate;
  Ref<RewardsVideoAds> lobby;
  Ref<RewardsGameplayAds> machine;
  Ref<RewardAdsForBuffalo> result;
  Ref<RewardsVideoAdsFever> packs;
};

TEST_F(VideoOffers, APressWaitsThenShowsTheVideoAndPaysFromTheBalance) {
  store.Set(keys::kMainBalance, 600);  // still counting up on screen
  lobby->WatchRewardAdFunc();
  Wait(2);
  lobby->WatchRewardAdFunc();  // a second press within the wait makes one attempt
  EXPECT_TRUE(lobby->WaitLoadtxtpass->shown());
  EXPECT_TRUE(lobby->Busy());
  // The second press starts the wait afresh: 6.1 s after the first press nothing is paid yet, and
  // the video comes between 4.1 and 4.3 s after the second.
  Wait(4.1);
  EXPECT_EQ(store.Get(keys::kCoins), 1'000);
  Wait(0.2);
  EXPECT_EQ(ads.shows(), 1);
  EXPECT_FALSE(lobby->WaitLoadtxtpass->shown());
  // The 30,000 is added to the 1,000 stored coins, not to the 600 on screen, and the shown balance
  // then jumps to the same 31,000 instead of ending at 30,600.
  EXPECT_EQ(store.Get(keys::kCoins), 31'000);
  EXPECT_EQ(store.Get(keys::kMainBalance), 31'000);
  EXPECT_EQ(ledger().net(), 30'000);
  EXPECT_EQ(ledger().finished(Played::Rewarded), 1);
  // A fresh video is asked for at once, for the next watch.
  EXPECT_EQ(ads.last().unit, settings.ads.rewardedUnit);
  EXPECT_EQ(ads.last().loads, 1);
}

TEST_F(VideoOffers, TheMachineVideoPaysFromCoinsAndShowsTheRefreshGate) {
  // The shown balance is set far from the coins to prove which one counts: 1,000 + 250,000 gives
  // 251,000, and the 5,000,000 is overwritten.
  store.Set(keys::kMainBalance, 5'000'000);
  machine->WatchRewardAdFunc();
  Wait(4.3);
  EXPECT_EQ(store.Get(keys::kCoins), 251'000);
  EXPECT_EQ(store.Get(keys::kMainBalance), 251'000);
  EXPECT_TRUE(refreshGate->shown());
}

TEST_F(VideoOffers, InAKitMachineTheCeilingCutsTheCreditAsItComes) {
  store.Set(keys::kMusicVolume, 1);  // not the kit's first run
  // The credit of 250,000 meets a gap of 100,000, so the ledger must book just what fitted;
  // booking the full amount would leave it 150,000 ahead of the coins.
  const double nearTheTop = QX::QXSetting::kMostGold - 100'000;
  store.Set(keys::kCoins, nearTheTop);
  store.Set(keys::kMainBalance, nearTheTop);
  root->AddChild("Kit")->Add<QX::QXSetting>();
  Frames(1);
  machine->WatchRewardAdFunc();
  Wait(4.3);
  ASSERT_EQ(ads.shows(), 1);
  EXPECT_EQ(store.Get(keys::kCoins), QX::QXSetting::kMostGold);
  EXPECT_EQ(store.Get(keys::kMainBalance), QX::QXSetting::kMostGold);
  EXPECT_EQ(ledger().net(), 100'000);
}

// The same with no network from the start.
class VideoOffersOffline : public VideoOffers {
 protected:
  void SetUp() override {
    // Must come before the base SetUp, which already launches the scene and runs the frames in
    // which the first loads are settled.
    network = false;
    VideoOffers::SetUp();
  }
};

TEST_F(VideoOffersOffline, WithNoVideoNothingIsPaidAndThePlayerIsToldWhy) {
  lobby->WatchRewardAdFunc();
  Wait(4.3);
  EXPECT_EQ(ads.shows(), 0);
  EXPECT_EQ(store.Get(keys::kCoins), 1'000);
  EXPECT_EQ(ledger().net(), 0);
  EXPECT_TRUE(lobby->noVideoNotice->shown());
  EXPECT_NE(lobby->noVideoText->text().find("no network"), std::string::npos);
  EXPECT_FALSE(lobby->WaitLoadtxtpass->shown());
  // Once the network is back, the next press pays.
  network = true;
  // Retry pauses are capped at 60 s, so 61 s leave room for a retry that now succeeds.
  Wait(61);
  lobby->WatchRewardAdFunc();
  EXPECT_FALSE(lobby->noVideoNotice->shown());
  Wait(4.3);
  EXPECT_EQ(store.Get(keys::kCoins), 31'000);
}

TEST_F(VideoOffersOffline, AFailedLoadIsTriedAgainAtOnceAndThenAfterGrowingPauses) {
  const auto requests = [this] {
    int loads = 0;
    for (const auto& ad : ads.ads) loads += ad->unit == settings.ads.packsUnit ? ad->loads : 0;
    return loads;
  };
  // Started, failed, tried again at once and failed again: from now on it waits.
  EXPECT_EQ(requests(), 2);
  // Pauses of 2, 4 and 8 s, each looked at a second before and after its end.
  const std::vector<std::pair<double, int>> steps{{1, 2}, {2, 3}, {2, 3},  {2, 4},
                                                  {6, 4}, {2, 5}, {14, 5}, {2, 6}};
  for (const auto& [seconds, loads] : steps) {
    Wait(seconds);
    EXPECT_EQ(requests(), loads) << "after " << game->time() << " s";
  }
}

TEST_F(VideoOffers, TheSeriesPaysFourVideosThatFollowEachOtherByThemselves) {
  packs->OPenFuncVideoAdsSerisFunc();
  packs->WatchRewardAdFuncTree();
  Wait(4.3);
  for (int video = 2; video <= 4; ++video) {
    // The panel for the next video is already up while the current one still shows, and the offer
    // stays busy, so a press between two videos cannot start another pack.
    EXPECT_TRUE(packs->Busy());
    EXPECT_TRUE(packs->NxtAdLoadPanel->shown()) << "video " << video;
    CloseVideo();
    packs->WatchRewardAdFuncOne();  // pressed under the next video's panel: ignored
    Wait(3.6);
    EXPECT_EQ(Shows(settings.ads.packsUnit), video);
  }
  CloseVideo();
  Wait(4);
  EXPECT_FALSE(packs->Busy());
  EXPECT_EQ(Shows(settings.ads.packsUnit), 4);
  // Four credits of 1,000,000 on top of 1,000, yet the ledger counts one finished play, since it
  // books the series and not each video.
  EXPECT_EQ(store.Get(keys::kCoins), 4'001'000);
  EXPECT_EQ(ledger().finished(Played::Rewarded), 1);
}

TEST_F(VideoOffers, ASmallPackPaysItsOwnAmountAfterABrokenSeries) {
  packs->WatchRewardAdFuncTree();
  network = false;  // the first video is there, but the second cannot be loaded
  Wait(4.3);
  CloseVideo();
  Wait(4);
  EXPECT_EQ(store.Get(keys::kCoins), 1'001'000);
  EXPECT_FALSE(packs->NxtAdLoadPanel->shown());
  // The broken series stays open, so pressing the series again could go on with its second video.
  // The small pack below closes it instead and adds its own 100,000.
  EXPECT_TRUE(packs->series().MegaAdsActivated);
  network = true;
  Wait(61);
  packs->WatchRewardAdFuncOne();
  Wait(4.3);
  EXPECT_EQ(store.Get(keys::kCoins), 1'101'000);
  EXPECT_FALSE(packs->series().MegaAdsActivated);
  EXPECT_FALSE(packs->Busy());
}

TEST_F(VideoOffers, ClosingThePacksDuringTheWaitShowsNoVideo) {
  packs->OPenFuncVideoAdsSerisFunc();
  packs->WatchRewardAdFuncTwo();
  Wait(1);
  packs->CLoseFuncVideoAdsSerisFunc();
  Wait(4);
  // Without the close the video would have come by now, 5 s after the press; closing has to stop
  // the wait and free the offer.
  EXPECT_EQ(ads.shows(), 0);
  EXPECT_EQ(store.Get(keys::kCoins), 1'000);
  EXPECT_FALSE(packs->Busy());
}

TEST_F(VideoOffers, AResultIsDoubledByVideoOnce) {
  store.Set(keys::kMultiplierWInFInalResultPAss, 12'500.f);
  store.Set(keys::kCoins, 100'000);
  store.Set(keys::kMainBalance, 90'000);
  result->NewResult();
  // Twice the win of 12,500 is offered and added to the 100,000 coins; the 90,000 on screen takes
  // no part and ends at 125,000 as well.
  EXPECT_EQ(result->Offered(), 25'000);
  result->WatchRewardAdFunc();
  Wait(4.3);
  EXPECT_EQ(store.Get(keys::kCoins), 125'000);
  EXPECT_EQ(store.Get(keys::kMainBalance), 125'000);
  EXPECT_TRUE(refreshGate->shown());
  EXPECT_FALSE(result->BuffaloPanel->shown());
  EXPECT_FALSE(result->CanDouble());
  CloseVideo();
  // A second try on the same result shows no video and pays nothing, until NewResult arms the
  // offer again.
  result->WatchRewardAdFunc();
  Wait(4.3);
  EXPECT_EQ(store.Get(keys::kCoins), 125'000);
  EXPECT_EQ(ads.shows(), 1);
  // The next result can be doubled again; a result of nothing cannot.
  result->NewResult();
  EXPECT_TRUE(result->CanDouble());
  // CanDouble reads the stored win at the time of the call, so this takes effect without another
  // NewResult.
  store.Set(keys::kMultiplierWInFInalResultPAss, 0.f);
  EXPECT_FALSE(result->CanDouble());
}
