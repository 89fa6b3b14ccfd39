// The ad breaks as every kit machine holds them.

#include <gtest/gtest.h>

#include "ads/interstitial_ad_scene.h"
#include "engine/engine.h"
#include "lab/world/world.h"
#include "slot/machine/machine_file.h"

namespace {

TEST(AdBreaks, EveryKitMachineWatchesItsMomentsAndHasItsPanelAndBanner) {
  // One world loads the machines in turn, so each after the first also has to come up right after
  // another was left.
  lab::World world;
  for (const std::string& machine : MachineScenes()) {
    SCOPED_TRACE(machine);
    world.Load(machine);
    const Ref<QX::InterstitialAdScene> breaks =
        world.game().scenes().Find<QX::InterstitialAdScene>();
    // Ends the whole test, machines still to come included, because the lines below follow this
    // reference.
    ASSERT_TRUE(breaks);
    // The names let a failure tell which part is unbound; an entry that joins several references
    // needs them all.
    const std::vector<std::pair<const char*, bool>> bound{
        {"countdown", bool{breaks->TimerCOunt}},
        {"wheel", breaks->PackWheels && breaks->WheelWinAMount && breaks->TokensCount},
        {"big win", bool{breaks->MegaWInGAte}},
        {"free spins", bool{breaks->FreespinGate}},
        {"ready sign", bool{breaks->ReadyGate}},
        {"banner", breaks->PromoBanner && breaks->statusLabel},
        {"refresh panel", bool{breaks->passingRefreshingPanel}},
        {"door", bool{breaks->door}},
    };
    // Carries on after a miss, so one run lists all the unbound parts of a machine.
    for (const auto& [what, isBound] : bound) EXPECT_TRUE(isBound) << what;
    // Only the chip bonus has a Grand to crown.
    const bool chips = LoadMachine(machine).features.classicBonus == ClassicBonusKind::Chips;
    EXPECT_EQ(bool{breaks->JackpotGate}, chips);
    EXPECT_EQ(breaks->adUnitId, world.game().platform().settings.ads.schedulerUnit);
  }
}

}  // namespace
