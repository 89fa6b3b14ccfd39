/*
 * Checks what the lobby's MenuButtons does to the stored balances and to its own labels when a
 * bonus or the gift is collected. SetUp launches a scene with one hub and the objects it refers
 * to, and the tests then call the hub's methods directly. Web requests are answered by hand
 * through http, so each test decides when an answer arrives and what it says.
 */
#include "core/keys.h"
#include "shell/lobby/menu_buttons.h"
#include "support/test_game.h"

class LobbyGrants : public TestGame {
 protected:
  void SetUp() override {
    Launch([this](Ref<Object> root) {
      hub = root->Add<MenuButtons>();
      hub->grants.MainMenubalance = root->AddChild("Balance")->Add<Text>();
      // The loop runs over pointers to the hub's own members, so each new object lands in the hub
      // itself. Looping over the Refs by value would fill copies and leave the hub's empty.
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
  // One grant of 10,000 goes onto each balance: 1,000 becomes 11,000 and 900.5 becomes 10,900.5.
  // Had the second call paid as well, these would read 21,000 and 20,900.5.
  EXPECT_EQ(store.Get(keys::kCoins), 11'000);
  EXPECT_EQ(store.Get(keys::kMainBalance), 10'900.5);
  EXPECT_EQ(hub->grants.MainMenubalance->text(), "10,900.50");
  hub->CollectedDailyBonusDayTwoUp();
  EXPECT_EQ(store.Get(keys::kMainBalance), 14'900.5);

  hub->ClaimGiftFunc();
  EXPECT_EQ(store.Get(keys::kCoins), 55'000);
  // The half coin of 14,900.5 is gone, and both keys hold the same amount.
  EXPECT_EQ(store.Get(keys::kMainBalance), 55'000);
  EXPECT_EQ(hub->grants.MainMenubalance->text(), "55,000");
}

// CHECK AGAIN shows that it asks for at least a second, then what the gate answered.
TEST_F(LobbyGrants, TheGiftCheckShowsThatItAsksThenTheAnswer) {
  hub->grants.giftAnswer = hub->object().AddChild("Answer")->Add<Text>();
  hub->grants.GiftCoupneObj->SetShown(false);
  // Runs one look from the press to its result and returns the text left on the label. The answer
  // is passed in as a function because it has to be given after the request has gone out.
  const auto check = [&](const std::function<void()>& answer) {
    hub->getTimeTwoReload();
    Frames(2);
    EXPECT_TRUE(hub->grants.askingForGift());
    EXPECT_EQ(hub->grants.giftAnswer->text(), "Asking for a gift...");
    answer();
    // The answer is already in at this point, yet half a second is too short for the asking text
    // to go; 0.5 + 0.6 = 1.1 seconds is past the minimum of one.
    Wait(0.5);
    EXPECT_TRUE(hub->grants.askingForGift());
    Wait(0.6);
    EXPECT_FALSE(hub->grants.askingForGift());
    return hub->grants.giftAnswer->text();
  };
  // The first look of a visit asks twice.
  EXPECT_EQ(check([&] {
              http.Answer("CoupneGate", "0");
              // Both requests go by the same name, so the first needs frames to be taken in before
              // the second is answered.
              Frames(2);
              http.Answer("CoupneGate", "112");
            }),
            "Just asked: no gift yet.\nLook in again later!");
  EXPECT_FALSE(hub->grants.GiftCoupneObj->shown());
  // Just the start of the message is compared, which leaves its remaining words free to change.
  EXPECT_TRUE(
      check([&] { http.Fail("CoupneGate"); }).starts_with("The gift could not be asked for"));
  check([&] { http.Answer("CoupneGate", "1"); });
  EXPECT_TRUE(hub->grants.GiftCoupneObj->shown());
}
