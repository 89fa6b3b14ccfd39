/*
 * Follows the lobby's buttons to the scenes they lead to. SetUp registers empty scenes under the
 * expected names, so arriving is the whole result, read from the current scene and from the keys
 * stored on the way. A name left out of the catalog stands for a scene the game does not have.
 */
#include "core/keys.h"
#include "shell/lobby/menu_buttons.h"
#include "support/test_game.h"

// The lobby's ways out, each to a scene of its own that records its arrival.
class LobbyRoutes : public TestGame {
 protected:
  void SetUp() override {
    for (const char* scene : {"2", "VIPClub", "InterGameMoods", "7"}) {
      catalog.builders[scene] = [](Ref<Object>) {};
    }
    Launch([this](Ref<Object> root) {
      hub = root->Add<MenuButtons>();
      hub->entry.CreditLowpAnel = root->AddChild("Low");
      // Starts hidden, so that finding it shown later can be put down to the hub.
      Hide(hub->entry.CreditLowpAnel);
    });
  }
  Ref<MenuButtons> hub;
};

TEST_F(LobbyRoutes, AMultiMachineOpensAtAnyBalanceWithItsLiveId) {
  store.Set(keys::kMainBalance, 0);
  store.Set(keys::kJackpotMachnId, 7);
  hub->GoToGameMchnFifteen();
  hub->GoToGameMchnEleven();  // a second way out while the first loads is ignored
  Wait(3);
  EXPECT_EQ(game->scenes().current(), "2");
  // The 15 comes from the first call, so the ignored one did not overwrite the stored id either.
  EXPECT_EQ(store.Get(keys::kActiveLiveMachneID), 15);
  EXPECT_EQ(store.Get(keys::kJackpotMachnId), 7);
  EXPECT_EQ(store.Get(keys::kEnteringGameNowGate), 0);
}

TEST_F(LobbyRoutes, TheVipClubAndTheChoiceOfMachines) {
  hub->VIPOpen();
  Wait(3);
  EXPECT_EQ(game->scenes().current(), "VIPClub");
  EXPECT_EQ(store.Get(keys::kActiveLiveMachneID), 0);
  EXPECT_EQ(store.Get(keys::kAdsIdGate), 7);

  // Launches a second time by hand, because the first half has left the lobby; hub now refers to
  // the component in the new scene.
  SetUp();
  hub->ToGameOne();
  // This way out takes longer than the others: after 7 seconds the scene is still the old one, and
  // by 7.5 the change is made.
  Wait(7);
  EXPECT_EQ(game->scenes().current(), "Test");
  Wait(0.5);
  EXPECT_EQ(game->scenes().current(), "InterGameMoods");
  EXPECT_EQ(store.Get(keys::kSelectedLevel), 1.0);
}

TEST_F(LobbyRoutes, ARouteToASceneNotInTheGameDoesNothing) {
  hub->ToGameTree();  // its scene is not in this catalog
  store.Set(keys::kMainBalance, 1'000'000);
  hub->GoToGameMchnTwo();
  hub->GoToGameMchnOne();
  // With 1,000,000 on the main balance the low-credit panel has no reason to come up.
  EXPECT_FALSE(hub->entry.CreditLowpAnel->shown());
  Wait(3);
  // Arriving here also shows that the refused route did not count as a way out in progress, which
  // would have made the hub ignore the calls after it.
  EXPECT_EQ(game->scenes().current(), "7");
}
