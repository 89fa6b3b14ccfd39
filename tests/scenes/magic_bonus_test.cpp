#include "bonus/magic/slow_loder.h"
#include "core/keys.h"
#include "core/ledger.h"
#include "scenes/machine/machine_scene.h"
#include "support/test_game.h"

namespace {

using namespace QX;

constexpr double kStart = 1'000'000;
constexpr int kLight = 1;  // the trigger draw that lights an icon
constexpr int kDark = 0;
// Picks by their drawn value.
constexpr int k8000 = 0, kGrand = 1, kMinor = 3, k100 = 5, k500 = 7, k1000 = 8;

// "SlotGame", whose magic picks are switched on. The press is the component's own operation, which
// the scene binds to the spin button; draws are scripted at rest, where nothing else draws.
class MagicTest : public TestGame {
 protected:
  void Enter(int giftTaken = 1) {
    store.Set(keys::kCoins, kStart);
    store.Set(keys::kGrabCoinsGate, giftTaken);
    store.Set(keys::kMagicBonusGameOn, 1);  // left set by a visit that ended mid-bonus
    scenes::AddMachines(catalog);
    Launch(catalog.builders.at("SlotGame"));
    Wait(1.5);
    magic = game->scenes().Find<SlowLoder>();
  }
  // A press, and the draws that it makes: those that finish the bonus spin before it, if any,
  // then its own.
  void Press(std::initializer_list<int> draws, double seconds = 12) {
    random.script.insert(random.script.end(), draws);
    magic->MagicBonusTriggerFunc();
    Wait(seconds);
  }
  void StartBonus() {
    Press({kDark}, 0.1);
    Press({kLight}, 0.1);
    Press({kLight}, 0.1);
  }
  double coins() const { return store.Get(keys::kCoins); }

  Ref<SlowLoder> magic;
};

TEST_F(MagicTest, TenBonusSpinsFromTheThirdIconAndTheEleventhPressPaysTheTotal) {
  Enter();
  EXPECT_EQ(store.Get(keys::kMagicBonusGameOn), 0);
  StartBonus();
  EXPECT_EQ(magic->bonus.trigger.TriggerID, 2);
  Press({kLight, k8000, k100, k500, k1000}, 13);  // lights the third icon and is bonus spin 1
  EXPECT_EQ(store.Get(keys::kMagicBonusGameOn), 1);
  EXPECT_FLOAT_EQ(magic->bonus.ProgressDownCount, 0.9f);
  EXPECT_EQ(magic->bonus.TotalMoneyPrizeWon, 9'600);
  EXPECT_EQ(magic->TextPrizeSet[kCountingWin]->text(), "9,600");
  for (int spin = 2; spin <= 10; ++spin) Press({k100, k100, k100, k100});
  EXPECT_EQ(magic->bonus.TotalMoneyPrizeWon, 9'600 + 9 * 400);
  EXPECT_TRUE(magic->Busy());
  const double before = coins();
  Press({}, 1);  // the eleventh draws nothing and ends the bonus
  EXPECT_DOUBLE_EQ(coins() - before, 13'200);
  EXPECT_EQ(store.Get(keys::kMainBalance), coins());
  EXPECT_EQ(magic->TextPrizeSet[kTotalText]->text(), "13,200");
  EXPECT_EQ(store.Get(keys::kMagicBonusGameOn), 0);
  EXPECT_TRUE(IsShown(magic->MagicBonusGameAssets[magic_asset::kResultPage]));
  magic->ResultPageCLosePublicFunc();
  EXPECT_FALSE(magic->Busy());
  EXPECT_EQ(game->Shared<Ledger>().finished(Played::Magic), 1);
  EXPECT_EQ(magic->bonus.trigger.TriggerID, 0);
}

TEST_F(MagicTest, AQuickPressLosesNothingAndAJackpotPaysOnceAndAloneInItsSpin) {
  Enter();
  store.Set(keys::kGrandWInP, 890'500);
  StartBonus();
  Press({kLight, k8000, k8000, k8000, k8000}, 1);  // pressed again before its win was settled
  Press({kGrand, kGrand, kGrand, k1000}, 1.2);     // and this one before its last pick
  Press({kGrand, kMinor, kGrand, kGrand});         // the Grand again, in the same bonus
  EXPECT_EQ(magic->bonus.TotalMoneyPrizeWon, 32'000);
  EXPECT_EQ(magic->bonus.GrandWinPass, 890'500);
  for (int spin = 4; spin <= 10; ++spin) Press({kMinor, k100, kMinor, k100}, 1);
  const double before = coins();
  Press({});
  EXPECT_DOUBLE_EQ(coins() - before, 32'000 + 890'500 + 7 * 200);
}

TEST_F(MagicTest, ABonusOfAnotherKindDrawsNothing) {
  Enter();
  Press({kLight}, 0.1);
  store.Set(keys::kBonusGameNowLive, 1);
  Press({kLight}, 0.1);
  store.Set(keys::kBonusGameNowLive, 0);
  store.Set(keys::kCleoBonusGameON, 1);
  Press({kLight}, 0.1);
  EXPECT_EQ(magic->bonus.trigger.TriggerID, 1);
  EXPECT_FALSE(magic->bonus.live());
}

TEST_F(MagicTest, TheGiftComesWithALowBalanceAndPaysOnce) {
  Enter(0);
  const Ref<Object>& panel = magic->addons.GrabFreeCoinsPanel;
  EXPECT_FALSE(IsShown(panel));
  store.Set(keys::kCoins, 1'500);
  store.Set(keys::kMainBalance, 1'500);
  Frames(1);
  EXPECT_TRUE(IsShown(panel));
  magic->CLoseGrabCOinsPanel();
  Frames(1);
  EXPECT_TRUE(IsShown(panel));  // back while the balance is low
  magic->CollectGrabCoinsFreeFunc();
  magic->CollectGrabCoinsFreeFunc();
  EXPECT_EQ(coins(), 20'001'500);
  EXPECT_EQ(store.Get(keys::kMainBalance), 20'001'500);
  store.Set(keys::kCoins, 100);
  Wait(15);
  EXPECT_FALSE(IsShown(panel));
}

TEST_F(MagicTest, TheVipPanelShowsTheClassAndItsBar) {
  Enter();
  const struct {
    int points;
    std::string now, next, bar;
    float width;
  } classes[] = {{900, "SILVER", "GOLD", "900/2000", 45},
                 {25'000, "ULTIMATE", "GOLD", "25000/20000", 100}};
  for (const auto& vip : classes) {
    store.Set(keys::kVipPoints, vip.points);
    magic->VipClassPanelOpenFAKE();
    EXPECT_EQ(magic->addons.VipTxtNow->text(), vip.now);
    EXPECT_EQ(magic->addons.VipTxtNext->text(), vip.next);  // the top class leaves it as it was
    EXPECT_EQ(magic->addons.VipTxtBarTwo->text(), vip.bar);
    EXPECT_EQ(magic->addons.VipProgressBarTwo->size.x, vip.width);
  }
  EXPECT_EQ(store.Get(keys::kAdsIdGate), 6);
}

}  // namespace
