#include "bonus/cleo/cleo_game.h"
#include "core/keys.h"
#include "core/ledger.h"
#include "scenes/machine/machine_scene.h"
#include "slot/reels/reel_rig.h"
#include "support/test_game.h"

namespace {

using namespace QX;

constexpr double kStart = 1'000'000;

// A machine scene, for what its three bonus symbols open.
class ClassicBonusTest : public TestGame {
 protected:
  void Enter(const std::string& machine) {
    store.Set(keys::kCoins, kStart);
    scenes::AddMachines(catalog);
    Launch(catalog.builders.at(machine));
    Wait(1.5);
    scene = game->Instance<SceneSlotGame>();
    slot = scene->Slot;
    rig = game->scenes().Find<ReelRig>();
  }
  void Trigger() {
    rig->ForceBonus();
    scene->OnButtonSpin();
    ASSERT_TRUE(WaitUntil([&] { return IsShown(scene->animal.BonusResultPanelANimal); }, 30));
  }

  Ref<SceneSlotGame> scene;
  Ref<SlotGame> slot;
  Ref<ReelRig> rig;
};

TEST_F(ClassicBonusTest, TwelveCountedGamesAtNoBetStopAtTheResultAndRestoreTheBet) {
  Enter("15");
  const double bet = slot->TotalBet;
  Trigger();
  const double before = store.Get(keys::kCoins);
  scene->FreeBonusSPinSTartFUnc();
  EXPECT_EQ(slot->TotalBet, 0);
  scene->OnButtonBet();  // the stake stays put while the games play
  EXPECT_EQ(slot->TotalBet, 0);
  ASSERT_TRUE(WaitUntil([&] { return IsShown(scene->BonusResultPanelFInal); }, 900));
  const int spins = game->Shared<Ledger>().spins();
  Wait(20);
  EXPECT_EQ(game->Shared<Ledger>().spins(), spins);  // nothing plays on behind the result
  EXPECT_EQ(scene->animal.ANimalBonusFreeSpinCount, 0);
  EXPECT_DOUBLE_EQ(scene->animal.COllectBonusTimeWins, store.Get(keys::kCoins) - before);
  scene->FreeBonusSPinENDFUnc();
  EXPECT_EQ(slot->TotalBet, bet);
  EXPECT_EQ(store.Get(keys::kAnimalBonusGate), 0);
  EXPECT_EQ(store.Get(keys::kBonusGameNowLive), 0);
  EXPECT_FALSE(scene->Busy());
  EXPECT_EQ(game->Shared<Ledger>().finished(Played::Animal), 1);
}

// A player on one line would wait minutes for the first win, from which the games count: they
// play every line, and the player's lines come back at the end.
TEST_F(ClassicBonusTest, TheGamesPlayEveryLineAndGiveTheLinesBack) {
  Enter("15");
  slot->LineSet(1);
  const double bet = slot->TotalBet;
  Trigger();
  scene->FreeBonusSPinSTartFUnc();
  EXPECT_EQ(slot->Line, std::ssize(slot->Lines));
  EXPECT_EQ(slot->TotalBet, 0);
  // Three lions on the top row only: no win on the middle line.
  rig->Force("lion lion lion q k / ten j q k a / a k q j ten");
  ASSERT_TRUE(WaitUntil([&] { return scene->animal.ANimalBonusFreeSpinCount < 12; }, 60));
  ASSERT_TRUE(WaitUntil([&] { return IsShown(scene->BonusResultPanelFInal); }, 900));
  scene->FreeBonusSPinENDFUnc();
  EXPECT_EQ(slot->Line, 1);
  EXPECT_EQ(slot->TotalBet, bet);
}

// Bonus symbols in the middle of the animal games wait for their end, and then open the bonus.
TEST_F(ClassicBonusTest, ATriggerDuringTheGamesWaitsForTheirEnd) {
  Enter("18");
  Trigger();
  scene->FreeBonusSPinSTartFUnc();
  rig->ForceBonus();
  ASSERT_TRUE(WaitUntil([&] { return IsShown(scene->BonusResultPanelFInal); }, 900));
  EXPECT_FALSE(IsShown(scene->InBonusGameGate));
  scene->FreeBonusSPinENDFUnc();
  ASSERT_TRUE(WaitUntil([&] { return IsShown(scene->animal.BonusResultPanelANimal); }, 30));
  scene->FreeBonusSPinSTartFUnc();
  EXPECT_TRUE(scene->animal.running());
}

// In a free-spin series the trigger marks a bonus as running; the animal games take over from it
// and the series goes on once they are over.
TEST_F(ClassicBonusTest, AnimalGamesWonInFreeSpinsPlayAndHandTheSeriesBack) {
  Enter("18");
  rig->ForceFreeSpins();
  rig->ForceBonus();
  scene->OnButtonSpin();
  ASSERT_TRUE(WaitUntil([&] { return IsShown(scene->animal.BonusResultPanelANimal); }, 60));
  EXPECT_TRUE(slot->gameResult.InFreeSpin());
  scene->FreeBonusSPinSTartFUnc();
  EXPECT_EQ(store.Get(keys::kBonusGameNowLive), 0);
  ASSERT_TRUE(WaitUntil([&] { return IsShown(scene->BonusResultPanelFInal); }, 900));
  scene->FreeBonusSPinENDFUnc();
  ASSERT_TRUE(WaitUntil([&] { return !slot->gameResult.InFreeSpin() && !scene->Busy(); }, 900));
  EXPECT_EQ(game->Shared<Ledger>().finished(Played::FreeSpins), 1);
}

// A chip bonus won in the middle of a run that marks itself in "BonusGameNowLive", such as the
// gods' free games, gives the run its flag back as it closes.
TEST_F(ClassicBonusTest, AChipBonusHandsBackTheRunThatItInterrupted) {
  Enter("7");
  const auto cleo = game->scenes().Find<CleoGame>();
  store.Set(keys::kBonusGameNowLive, 1);
  rig->ForceBonus();
  scene->OnButtonSpin();
  ASSERT_TRUE(WaitUntil(
      [&] { return IsShown(scene->WInCommenPackAnimSet[win_anim::kChipChoicePanel]); }, 30));
  cleo->ClassyBonusGameButtonFuncOne();
  ASSERT_TRUE(WaitUntil(
      [&] {
        return IsShown(cleo->HideObjctsSet[chip_object::kResult]) ||
               IsShown(cleo->HideObjctsSet[chip_object::kGrandResult]);
      },
      900));
  cleo->CompleteCLoseBonusFunc();
  Frames(2);
  EXPECT_EQ(store.Get(keys::kBonusGameNowLive), 1);
  EXPECT_FALSE(IsShown(scene->InBonusGameGate));
}

// Bonus symbols in the middle of a run of the rising multiplier: its frame and ladder do not stay
// over the reels while the animal bonus plays.
TEST_F(ClassicBonusTest, TheBonusClearsTheMachineBonusOverlays) {
  Enter("25");
  MachineBonus& run = scene->machineBonus;
  const auto ladder = std::span{run.ProgressiveMutyplyLines}.subspan(1);
  ASSERT_TRUE(run.LuxeryLifeBonusSystemIcons[bonus_cell::kBonusFrame]);
  Show(run.LuxeryLifeBonusSystemIcons[bonus_cell::kBonusFrame], ladder);
  Trigger();
  EXPECT_FALSE(IsShown(run.LuxeryLifeBonusSystemIcons[bonus_cell::kBonusFrame]));
  for (const Ref<Object>& line : ladder) EXPECT_FALSE(line && IsShown(line));
}

TEST(ClassicBonusLabels, EachDrawShowsItsPrize) {
  using Prize = ClassicBonus::Prize;
  for (const auto& [draw, kind, coins] :
       {std::tuple{1, Prize::Coins, 35'000}, std::tuple{2, Prize::Coins, 45'000},
        std::tuple{9, Prize::Coins, 200'000}, std::tuple{14, Prize::Coins, 10'000},
        std::tuple{16, Prize::Previous, 0}, std::tuple{20, Prize::Minor, 0},
        std::tuple{22, Prize::Coins, 52'000}, std::tuple{23, Prize::Major, 0}}) {
    const ClassicBonus::LabelPrize prize = ClassicBonus::PrizeOf(draw);
    EXPECT_EQ(prize.kind, kind) << draw;
    EXPECT_EQ(prize.coins, coins) << draw;
  }
}

}  // namespace
