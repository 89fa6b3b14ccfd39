// The live tournament over a machine, as the player meets it: joined by touch, fed by real spins.

#include <gtest/gtest.h>

#include <sstream>

#include "core/keys.h"
#include "core/ledger.h"
#include "engine/engine.h"
#include "lab/script/script.h"
#include "lab/world/world.h"
#include "linemachines/reels/orvik_zevor.h"
#include "linemachines/vip/vip_main.h"
#include "online/facebook_and_playfab_manager.h"
#include "scenes/vip_power.h"

namespace {

void Touch(lab::World& world, Vec2 at) {
  world.game().Post({InputEvent::Kind::Down, at});
  world.Step();
  world.game().Post({InputEvent::Kind::Up, at});
  world.Step();
}

void Follow(lab::World& world, std::string_view lines) {
  std::ostringstream out;
  lab::Script(world, out).Run(lines);
}

// The club's power pays a shown win a second time; the tournament takes the spin's win and the
// power's, each once, and keeps the power's at once: the way back to the lobby makes the online
// manager afresh from the stored score.
TEST(TournamentInTheVipClub, ThePowersWinCountsOnceAndIsKept) {
  lab::World world;
  Follow(world, R"(load VIPClub
press VipMain.EnterBtnFunc
press VipMain.CloseStaticPanelFunc
press SampleScene.OpenPanel
press FacebookAndPlayFabManager.UpdateMinutsTest
press SampleScene.ClosePanel
)");
  const Ref<OrvikZevor> machine = world.game().scenes().Find<OrvikZevor>();
  const Ref<VipMain> vip = world.game().scenes().Find<VipMain>();
  ASSERT_TRUE(machine && vip);
  ArmedPower power{world, *vip};
  const double& doubled = power.doubled;
  const Vec2 spin = SpinButtonOf(*machine);
  double won = 0;
  for (int round = 0; round < 60 && doubled == 0; ++round) {
    if (vip->RunningPowerGate && vip->PowerON) vip->PowerUpFuncVip();
    while (machine->Busy()) world.Step();
    Touch(world, spin);
    while (machine->spinning) world.Step();
    for (int frame = 0; frame < 30; ++frame) world.Step();
    won += machine->totalPayout;
    if (vip->PowerON == 0) {  // the fourth power is spent: fill the bar again at once
      vip->slowDownFillImg->SetValue(1);
      vip->PowerON = 1;
      vip->PowerONGate = 0;
    }
  }
  ASSERT_GT(doubled, 0);
  for (int frame = 0; frame < 60; ++frame) world.Step();
  EXPECT_EQ(world.store().Get(keys::kLiveScoreLoopUpdate), won + doubled);
}

}  // namespace
