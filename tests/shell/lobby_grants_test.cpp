#include "core/keys.h"
#include "shell/lobby/menu_buttons.h"
#include "support/test_game.h"

class LobbyGrants : public TestGame {
 protected:
  void SetUp() override {
    Launch([this](Ref<Object> root) {
      hub = root->Add<MenuButtons>();
      hub->grants.MainMenubalance = root->AddChild("Balance")->Add<Text>();
      for (Ref<Object>* offer : {&hub->welcomeBonsPack, &hub->dailyBonuspackTwo}) {
        *offer = root->AddChild("Offer");
      }
      hub->grants.GiftCoupneObj = root->AddChild("Gift");
    });
  }
  Ref<MenuButtons> hub;
};

TEST_F(LobbyGrants, PopUpGrantsKeepTheShownBalanceApartAndTheGiftSetsBoth) {
  store.Set(keys::kCoins, 1'000);
  store.Set(keys::kMainBalance, 900.5);
  hub->CollectedWelcomeBonus();
  hub->CollectedWelcomeBonus();  // its pop-up is gone
  EXPECT_EQ(store.Get(keys::kCoins), 11'000);
  EXPECT_EQ(store.Get(keys::kMainBalance), 10'900.5);
  EXPECT_EQ(hub->grants.MainMenubalance->text(), "10,900.50");
  hub->CollectedDailyBonusDayTwoUp();
  EXPECT_EQ(store.Get(keys::kMainBalance), 14'900.5);

  hub->ClaimGiftFunc();
  EXPECT_EQ(store.Get(keys::kCoins), 55'000);
  EXPECT_EQ(store.Get(keys::kMainBalance), 55'000);
  EXPECT_EQ(hub->grants.MainMenubalance->text(), "55,000");
}
