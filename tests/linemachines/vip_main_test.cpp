/*
 * Checks the VIP power: a bar fills with time, gives four powers, and an armed power pays a win
 * again if it shows soon enough after a spin. The fixture ties VipMain to a slider, labels and
 * hidden gates. Fill waits for the full bar, and WinAfter then arms a power, presses spin, writes
 * the win and opens the win gate, in that order.
 */
#include "linemachines/vip/vip_main.h"

#include "core/keys.h"
#include "core/ledger.h"
#include "support/test_game.h"

namespace {

constexpr double kStart = 10'000;

class VipMainTest : public TestGame {
 protected:
  VipMainTest() {
    store.Set(keys::kCoins, kStart);
    Launch([&](const Ref<Object>& root) {
      vip = root->AddChild("Vip")->Add<VipMain>();
      vip->slowDownFillImg = root->AddChild("Bar")->Add<Slider>();
      vip->PassingCOuntPowers = root->AddChild("Powers")->Add<Text>();
      vip->PassingWinAmountTxt = root->AddChild("Win")->Add<Text>();
      for (Ref<Object>* gate :
           {&vip->GotAWinGate, &vip->PowerUpDescriptionPack, &vip->PowerLightSet,
            &vip->ViPPowerGateOPen, &vip->PowersReadyStatusPAck}) {
        *gate = root->AddChild("Gate");
        // Hidden at the start, so a gate found shown later was opened during the test.
        Hide(*gate);
      }
    });
  }
  void Fill() {
    ASSERT_TRUE(WaitUntil([&] { return vip->PowerON == 1; }, 200));
  }
  // A win shown `after` seconds past a spin press with the power armed.
  void WinAfter(double after, double win) {
    vip->PowerUpFuncVip();
    vip->ResetVipPowerBySpinFunc();
    Wait(after);
    // The win reaches the component through this label, so the text is in place before the gate
    // opens.
    vip->PassingWinAmountTxt->SetText(std::to_string(static_cast<int>(win)));
    Show(vip->GotAWinGate);
    Frames(2);
    Hide(vip->GotAWinGate);
    Wait(3);
  }
  Ref<VipMain> vip;
};

// The bar gains 0.01876 every three seconds, the first time at once. 53 steps give 0.994 and the
// 54th gives 1.013, which falls at 53 * 3 = 159 seconds, between the two checks.
TEST_F(VipMainTest, TheBarFillsInAboutTwoAndAHalfMinutes) {
  Wait(158);
  EXPECT_EQ(vip->PowerON, 0);
  Wait(2);
  EXPECT_EQ(vip->PowerON, 1);
  EXPECT_EQ(vip->PassingCOuntPowers->text(), "4");
  EXPECT_TRUE(IsShown(vip->PowersReadyStatusPAck));
}

TEST_F(VipMainTest, WhileTheBarFillsThePowerButtonExplains) {
  vip->PowerUpFuncVip();
  EXPECT_TRUE(IsShown(vip->PowerUpDescriptionPack));
  EXPECT_TRUE(vip->RunningPowerGate) << "nothing is armed";
}

TEST_F(VipMainTest, FourArmingsEmptyTheBarAndStartTheRefill) {
  Fill();
  // The fourth empties the bar, and the refill takes its first step in the same press.
  const std::vector<std::pair<float, std::string>> steps{
      {0.75f, "3"}, {0.5f, "2"}, {0.25f, "1"}, {0.01876f, "0"}};
  for (const auto& [bar, text] : steps) {
    vip->PowerUpFuncVip();
    EXPECT_NEAR(vip->slowDownFillImg->value(), bar, 1e-4);
    EXPECT_EQ(vip->PassingCOuntPowers->text(), text);
    vip->ResetVipPowerBySpinFunc();
    // A little over the three seconds that a power lasts after the spin, so each round starts with
    // nothing armed.
    Wait(3.1);
  }
  EXPECT_EQ(vip->PowerON, 0);
  EXPECT_EQ(vip->PowersCountNumber, 4);
  Wait(3);
  EXPECT_NEAR(vip->slowDownFillImg->value(), 3 * 0.01876f, 1e-4) << "the refill goes on";
}

TEST_F(VipMainTest, AWinWithinThreeSecondsIsPaidAgainOnce) {
  Fill();
  WinAfter(2, 500);
  // No machine runs here to pay the win itself, so the balance rises by the power's payment alone.
  EXPECT_EQ(store.Get(keys::kCoins), kStart + 500);
  EXPECT_EQ(game->Shared<Ledger>().net(), 500);
  EXPECT_TRUE(IsShown(vip->ViPPowerGateOPen));
  EXPECT_EQ(game->Shared<Ledger>().finished(Played::VipPower), 1);
  WinAfter(3.2, 500);
  EXPECT_EQ(store.Get(keys::kCoins), kStart + 500) << "too late: the power is spent";
}

TEST_F(VipMainTest, TheRefillKeepsTheFourthPowerArmed) {
  Fill();
  for (int power = 0; power < 3; ++power) {
    vip->PowerUpFuncVip();
    vip->ResetVipPowerBySpinFunc();
    Wait(3.1);
  }
  // This arms the fourth power, which empties the bar and starts the refill. The refill must not
  // disarm it before the win at 2.5 seconds.
  WinAfter(2.5, 800);
  EXPECT_EQ(store.Get(keys::kCoins), kStart + 800);
}

}  // namespace
