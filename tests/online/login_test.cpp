/*
 * Checks the login by name through a scene's panel and the device login behind it. The fixture
 * joins one game to a service inside the test, and OpenPanel adds a panel with its dialog and
 * cover. A test presses the panel's button, answers or cancels the prompt through the social
 * client, and steps the table so that the manager and the panel can follow before their state is
 * read.
 */
#include <gtest/gtest.h>

#include "online/sample_scene.h"
#include "online_table.h"

namespace {

class Login : public testing::Test {
 protected:
  Ref<SampleScene> OpenPanel() {
    const auto panel = table.game->scenes().Create("Panel")->Add<SampleScene>();
    panel->FbDialogPanelSet = table.game->scenes().Create("Dialog");
    panel->ButnCoverFbDialogPanelSet = table.game->scenes().Create("Cover");
    // The cover starts hidden, so finding it shown later is the work of the login.
    Hide(panel->ButnCoverFbDialogPanelSet);
    table.Step(0.1);
    return panel;
  }
  SocialClient& social() { return *table.platform.social; }

  // The order of these three matters: the service uses the clock and the table uses the service,
  // and members are built from top to bottom and destroyed in reverse.
  SteppedClock clock;
  services::Service service{clock, {}};
  OnlineTable table{service, "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb"};
};

TEST_F(Login, AGivenUpLoginLiftsItsCoverAndAChosenNamePaysTheBonusOnce) {
  const Ref<SampleScene> panel = OpenPanel();
  panel->FacebookLogin();
  table.Step(0.1);
  ASSERT_TRUE(social().Prompt());
  EXPECT_TRUE(panel->ButnCoverFbDialogPanelSet->shown());
  social().CancelLogin();
  table.Step(0.1);
  EXPECT_FALSE(panel->ButnCoverFbDialogPanelSet->shown());
  EXPECT_TRUE(table.log.Has("LoginResult is invalid (Cancelled=True"));
  EXPECT_FALSE(table.manager().IsLoggedOnFacebook);

  const double before = table.store.Get(keys::kCoins);
  panel->FacebookLogin();
  table.Step(0.1);
  social().SubmitName("Ada");
  table.Step(3);
  EXPECT_EQ(table.manager().FacebookUserName, "Ada");
  EXPECT_FALSE(table.manager().FacebookUserId.empty());
  EXPECT_EQ(table.store.Get(keys::kLogINMethGustTr), 0);
  EXPECT_EQ(table.store.Get(keys::kCoins), before + 600'000);
  // Writing to the gate once the bonus is paid must not bring it a second time.
  table.store.Set(keys::kFBLoggedFirstTimeGate, 1);
  table.Step(1);
  EXPECT_EQ(table.store.Get(keys::kCoins), before + 600'000);
  // The access token must not appear in any line of the log.
  for (const std::string& line : table.log.lines) {
    EXPECT_EQ(line.find(social().CurrentAccessToken()), std::string::npos) << line;
  }
}

TEST_F(Login, AScenesPanelKeepsAnOpenLoginAndANewManagerLearnsWhoseItIs) {
  const Ref<SampleScene> first = OpenPanel();
  first->FacebookLogin();
  table.Step(0.1);
  social().SubmitName("Bo");
  table.Step(3);
  const std::string userId = table.manager().FacebookUserId;

  table.manager().object().Destroy();  // as the way back to the lobby does
  // The old manager has to be gone before the new panel opens, so that a new one is made. The
  // social client belongs to the platform and keeps the login.
  table.Step(0.1);
  OpenPanel();
  table.Step(2);
  EXPECT_TRUE(table.manager().IsLoggedOnFacebook);
  EXPECT_TRUE(table.manager().IsLoggedOnPlayFab);
  EXPECT_EQ(table.manager().FacebookUserId, userId);

  first->FacebookLogin();  // the panel's own button logs out
  EXPECT_FALSE(table.manager().IsLoggedOnFacebook);
  EXPECT_TRUE(table.manager().FacebookUserName.empty());
  // Logging out clears the name but keeps the id.
  EXPECT_EQ(table.manager().FacebookUserId, userId);
}

// The first retry comes at once; then the pause is 1 second and doubles with each failure. The
// seventh gives 32, and the eighth would give 64 but is held at 60.
TEST(DeviceLogin, IsRetriedAtOnceAndThenAfterGrowingPauses) {
  const std::pair<int, double> kPauses[] = {{1, 0},  {2, 1},  {3, 2},  {4, 4},
                                            {7, 32}, {8, 60}, {30, 60}};
  for (const auto& [failures, pause] : kPauses) {
    EXPECT_EQ(OnlineAccount::RetryPause(failures), pause) << failures;
  }
}

// A board says that the service is away only once a login has failed, not while one is on its way.
TEST(DeviceLogin, TheServiceIsAwayOnlyOnceALoginHasFailed) {
  SteppedClock clock;
  services::Service service{clock, {}};
  OnlineTable table{service, "cccccccccccccccccccccccccccccccc"};
  FacebookAndPlayFabManager& manager = table.manager();
  ASSERT_TRUE(manager.IsLoggedOnPlayFab);
  EXPECT_FALSE(manager.ServiceAway());
  manager.LogOutFacebook();
  EXPECT_FALSE(manager.ServiceAway()) << "the player logged out: no login failed";
  EXPECT_FALSE(manager.Connecting());

  manager.LogGuestStartREstartFUnc();
  // The request is on its way until the next step brings the answer.
  EXPECT_TRUE(manager.Connecting());
  EXPECT_FALSE(manager.ServiceAway());
  table.Step(0.1);
  EXPECT_TRUE(manager.IsLoggedOnPlayFab);

  // With no service on the wire the login cannot succeed, yet the service counts as away only
  // after the step in which the attempt fails.
  table.wire.service = nullptr;
  manager.LogOutFacebook();
  manager.LogGuestStartREstartFUnc();
  EXPECT_FALSE(manager.ServiceAway());
  table.Step(0.1);
  EXPECT_TRUE(manager.ServiceAway());
  table.wire.service = &service;
}

}  // namespace
