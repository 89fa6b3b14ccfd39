/*
 * Checks the two hall screens: the selection screen opens the scene whose number is stored, and
 * the lobby offers its buttons and a countdown. SceneAfter and Start write to the store before
 * Launch, so that the component finds the value when it starts. They then let game time pass, and
 * the tests read the current scene's name or the labels of the hotspots on show.
 */
#include "core/keys.h"
#include "linemachines/halls/level_lobby.h"
#include "linemachines/halls/select_mechine.h"
#include "support/test_game.h"

namespace {

class SelectionTest : public TestGame {
 protected:
  std::string SceneAfter(double seconds, double selected) {
    store.Set(keys::kSelectedLevel, selected);
    for (const std::string_view scene :
         {"VazereRid", "DeroDuze", "RoruRoride", "OrvikLuck", "vorozerAdoviv"}) {
      catalog.builders[std::string(scene)] = [](const Ref<Object>&) {};
    }
    Launch([](const Ref<Object>& root) { root->Add<SelectMechine>(); });
    Wait(seconds);
    return game->scenes().current();
  }
};

TEST_F(SelectionTest, TheChosenMachineOpensOnceTheAnimationHasPlayed) {
  EXPECT_EQ(SceneAfter(1.0, 1.0), "Test");
  Wait(0.2);
  EXPECT_EQ(game->scenes().current(), "VazereRid");
}

TEST_F(SelectionTest, TheChoiceIsTheWholePart) { EXPECT_EQ(SceneAfter(1.3, 2.9), "DeroDuze"); }

// 0 and 6 lie just outside the five choices, and three seconds is well past the moment when a
// valid choice opens.
TEST_F(SelectionTest, AnUnknownChoiceStays) {
  EXPECT_EQ(SceneAfter(3, 0), "Test");
  EXPECT_EQ(SceneAfter(3, 6), "Test");
}

TEST(LobbyTest, TheCountdownRunsDownTwoHours) {
  EXPECT_EQ(Lobby::Countdown(0), "01 : 59 : 59");
  // The clock shows one second less than the time left: 7200 - 4500 = 2700 seconds, shown as 2699,
  // which is 44 minutes and 59 seconds.
  EXPECT_EQ(Lobby::Countdown(75 * 60), "00 : 44 : 59");
  EXPECT_EQ(Lobby::Countdown(2 * 3600 - 1), "00 : 00 : 00");
}

class LobbyCollectTest : public TestGame {
 protected:
  std::vector<std::string> Offered() {
    std::vector<std::string> names;
    for (const auto& child : lobby->object().children()) {
      const Ref<GuiHotspot> spot = child->Get<GuiHotspot>();
      if (spot && child->shown() && !spot->name.text.empty()) names.push_back(spot->name.text);
    }
    return names;
  }
  // Without a stored value the key stays unset, as on a first start.
  void Start(std::optional<std::string> stored) {
    if (stored) store.Set(keys::kLastCollection, *stored);
    Launch([&](const Ref<Object>& root) {
      root->AddChild("Player")->Add<UserData>();
      lobby = root->AddChild("Lobby")->Add<Lobby>();
    });
    Wait(0.3);
  }
  Ref<Lobby> lobby;
};

TEST_F(LobbyCollectTest, AFirstStartCanCollectAtOnce) {
  Start(std::nullopt);
  EXPECT_EQ(store.Get(keys::kLastCollection), "0");
  EXPECT_EQ(Offered(),
            std::vector<std::string>({"Lobby.Collect", "Lobby.PreviousPage", "Lobby.NextPage"}));
}

TEST_F(LobbyCollectTest, AnUnreadableDateCountsAsNone) {
  Start("not a date");
  EXPECT_EQ(Offered().front(), "Lobby.Collect");
}

}  // namespace
