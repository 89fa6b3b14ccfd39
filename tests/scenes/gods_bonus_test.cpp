#include <algorithm>

#include "bonus/cleo/cleo_game.h"
#include "bonus/gods/god_tables.h"
#include "bonus/gods/icon_changer_script.h"
#include "core/keys.h"
#include "core/ledger.h"
#include "scenes/machine/machine_scene.h"
#include "slot/reels/reel_rig.h"
#include "support/test_game.h"

namespace {

using namespace QX;

constexpr double kStart = 1'000'000;
constexpr double kStep = 0.57, kEvaluation = 6 * kStep;  // of the scatter reveal

// "SlotGame", whose pick-a-god bonus is switched on. Draws are scripted only at rest, where
// nothing else draws.
class GodsTest : public TestGame {
 protected:
  void Enter() {
    store.Set(keys::kCoins, kStart);
    store.Set(keys::kGrabCoinsGate, 1);
    scenes::AddMachines(catalog);
    Launch(catalog.builders.at("SlotGame"));
    Wait(1.5);
    scene = game->Instance<SceneSlotGame>();
    slot = scene->Slot;
    gods = game->scenes().Find<IconCHangerScript>();
    rig = game->scenes().Find<ReelRig>();
  }
  // The reveal of one spin, with the six draws of its steps, and no spin.
  void Reveal(std::initializer_list<int> draws) {
    random.script.assign(draws);
    gods->ClearOnSpinButon();
    gods->RandomGeneratorReloader();
    Wait(kEvaluation + 0.15);  // each step waits to the end of a frame
  }
  bool Covered() const { return IsShown(scene->InBonusGameGate); }
  bool BoxesOpen() const { return IsShown(gods->BonusGameAssetSets[god_asset::kBoxScreen]); }
  // Picks box 1 on the first visit, which gives the god drawn, and plays to the hand-off.
  void HandOver(int god) {
    ASSERT_TRUE(WaitUntil([&] { return gods->pick.BonusSelectGate == 1 && BoxesOpen(); }, 40));
    random.script = {god};
    gods->SelectBonusGameFunc();
    Wait(9.1);
    gods->GoToBonusGameNow();
  }
  int spins() { return game->Shared<Ledger>().spins(); }

  Ref<SceneSlotGame> scene;
  Ref<SlotGame> slot;
  Ref<IconCHangerScript> gods;
  Ref<ReelRig> rig;
};

TEST(GodRules, BoxesGiveGodsByVisitAndTheFinalCountStepsByBand) {
  const std::array<std::array<bool, 5>, 8> godOnVisit{{
      {1, 1, 0, 0, 0},
      {1, 1, 0, 0, 0},
      {1, 1, 0, 1, 0},
      {1, 1, 1, 0, 0},
      {1, 1, 0, 1, 0},
      {1, 1, 1, 0, 0},
      {1, 1, 0, 0, 0},
      {1, 1, 0, 0, 0},
  }};
  for (int box = 1; box <= 8; ++box) {
    for (int visit = 1; visit <= 5; ++visit) {
      EXPECT_EQ(god_rules::GivesGod(box, visit), godOnVisit[box - 1][visit - 1]) << box << visit;
    }
    EXPECT_FALSE(god_rules::GivesGod(box, 6));
  }
  const struct {
    double total, step;
  } bands[] = {{500, 10},        {501, 100},        {10'000, 100},          {50'000, 500},
               {500'000, 5'000}, {500'001, 50'000}, {100'000'000, 150'000}, {100'000'001, 100'000}};
  for (const auto& band : bands) EXPECT_EQ(god_rules::FinalCountStep(band.total), band.step);
  double shown = 0;
  std::vector<double> counted;
  while (shown < 1'234) counted.push_back(shown = god_rules::NextFinalCount(shown, 1'234));
  EXPECT_EQ(counted.size(), 13u);
  EXPECT_EQ(counted[0], 100);
  EXPECT_EQ(counted.back(), 1'234);  // the last step lands on the total itself
}

TEST_F(GodsTest, TheRevealCountsOnlyTheReelsThatEachBonusAllows) {
  Enter();
  const Ref<Object>& boost = gods->BonusIconSet[god_icon::kBoostSign];
  // Reels 1 and 2: the boost, whose draw other than 5 clears it.
  audio.played.clear();
  Reveal({7, 1, 2, 7, 7, 7});
  EXPECT_EQ(std::ranges::count(audio.played, "kit/anticipation"), 1) << "the boost is heard once";
  EXPECT_EQ(gods->trigger.BonusWinCount, 2);
  EXPECT_TRUE(IsShown(boost));
  EXPECT_FALSE(Covered());
  random.script = {3};
  Wait(5.1);
  EXPECT_FALSE(IsShown(boost));
  EXPECT_FALSE(gods->Busy());
  // The magic bonus lets only reel 2 count: reel 4 shows a scatter that counts for nothing.
  store.Set(keys::kMagicBonusGameOn, 1);
  Reveal({7, 1, 2, 3, 4, 7});
  EXPECT_EQ(gods->trigger.BonusWinCount, 0);  // one was counted, and the reveal cleared
  EXPECT_FALSE(gods->Busy());
  store.Set(keys::kMagicBonusGameOn, 0);
  // The reveal bonus lets reels 2 and 4 count; two of them glow but start no boost.
  store.Set(keys::kCleoBonusGameON, 1);
  scene->toggleAutoSpin->SetOn(true);
  Reveal({7, 7, 2, 7, 4, 7});
  EXPECT_EQ(gods->trigger.BonusWinCount, 2);
  EXPECT_TRUE(IsShown(gods->BonusIconSet[god_icon::kGlows]));
  EXPECT_FALSE(IsShown(boost));
  EXPECT_FALSE(scene->toggleAutoSpin->isOn());
  EXPECT_FALSE(gods->Busy());
  store.Set(keys::kCleoBonusGameON, 0);
  // With a gods bonus under way the press reveals nothing.
  store.Set(keys::kBonusGameNowLive, 1);
  Reveal({1, 1, 2, 3, 4, 1});
  EXPECT_EQ(gods->trigger.RandomLoopGateTwo, 0);
}

TEST_F(GodsTest, ATriggerHoldsTheSpinsAndItsCoverAlwaysLeadsToTheBoxes) {
  Enter();
  Reveal({7, 1, 2, 3, 7, 7});
  EXPECT_TRUE(Covered());
  // A boost that converts, pressed at while it waits: the press starts no spin.
  const int before = spins();
  scene->OnButtonSpin();
  EXPECT_EQ(spins(), before);
  Wait(2 + 11 + 0.1);
  EXPECT_TRUE(IsShown(gods->BonusGameAssetSets[god_asset::kIntro]));
  Wait(6);
  EXPECT_TRUE(BoxesOpen());
  EXPECT_EQ(store.Get(keys::kBonusGmCount), 1);
}

TEST_F(GodsTest, ATriggerWaitsForTheMachinesOwnFreeSpins) {
  Enter();
  Reveal({7, 1, 2, 3, 7, 7});
  Show(scene->board.FreeSpinBackground);  // a series that the same spin won
  Wait(2.1);
  EXPECT_FALSE(Covered());  // the free spins need the reels
  EXPECT_FALSE(IsShown(gods->spinHold));
  Wait(12);
  EXPECT_FALSE(BoxesOpen());
  Hide(scene->board.FreeSpinBackground);
  Wait(0.1);
  EXPECT_TRUE(Covered());
  Wait(11.1 + 6);
  EXPECT_TRUE(BoxesOpen());
}

// Three bonus symbols and the gods' scatters in one spin: the chips' board covers the reels until
// it closes, and the gods take their turn after it, with their own games counted.
TEST_F(GodsTest, ATriggerWaitsForTheChipBonusToClose) {
  Enter();
  const Ref<CleoGame> cleo = game->scenes().Find<CleoGame>();
  rig->ForceBonus();
  scene->OnButtonSpin();
  ASSERT_TRUE(WaitUntil([&] { return scene->classic.Opening(); }, 10));
  Reveal({7, 1, 2, 3, 7, 7});
  const Ref<Object> choice = scene->WInCommenPackAnimSet[win_anim::kChipChoicePanel];
  ASSERT_TRUE(WaitUntil([&] { return IsShown(choice); }, 20));
  cleo->ClassyBonusGameButtonFuncOne();
  bool boxesOverTheChips = false;
  ASSERT_TRUE(WaitUntil(
      [&] {
        boxesOverTheChips = boxesOverTheChips || BoxesOpen();
        cleo->CompleteCLoseBonusFunc();
        return !cleo->chips.running();
      },
      600));
  EXPECT_FALSE(boxesOverTheChips);
  HandOver(1);
  EXPECT_EQ(store.Get(keys::kBonusGameNowLive), 1);
  rig->ForceLoss();
  store.Set(keys::kBonusGameAnimStart, 0);
  scene->OnButtonSpin();
  ASSERT_TRUE(WaitUntil([&] { return !slot->InSpin; }));
  EXPECT_EQ(store.Get(keys::kBonusGMFreeSpinsCount), god_rules::kGamesPerRun - 1);
}

// A run of Zeus: multipliers 2, 3, 4 and 5, each win paid at once with the extra, and nothing
// spins between the run's end and the next visit of the boxes.
TEST_F(GodsTest, ZeusRaisesTheMultiplierAtEveryStageAndTheRunPaysSpinBySpin) {
  Enter();
  Reveal({7, 1, 2, 3, 7, 7});
  HandOver(1);
  EXPECT_FALSE(Covered());
  EXPECT_EQ(store.Get(keys::kBonusGameAnimStart), 1);
  EXPECT_EQ(store.Get(keys::kBonusGameTotalWin), 0);
  std::vector<int> multipliers;
  double extras = 0;
  for (int game = 1; game <= god_rules::kGamesPerRun; ++game) {
    const bool stage = store.Get(keys::kBonusGameAnimStart) == 1;
    if (!stage) rig->ForceLineWin();
    const double before = store.Get(keys::kCoins);
    scene->OnButtonSpin();
    if (stage) {
      Wait(GodsRun::kShowSeconds - 1);
      rig->ForceLineWin();
      Wait(1.1);
      multipliers.push_back(scene->record.bonusRewardCount);
    }
    ASSERT_TRUE(WaitUntil([&] { return !slot->InSpin; }));
    Frames(2);
    const double win = slot->gameResult.SpinWin;
    EXPECT_GT(win, 0);
    EXPECT_DOUBLE_EQ(store.Get(keys::kCoins) - before, win * multipliers.back()) << game;
    extras += win * (multipliers.back() - 1);
    Wait(4);
  }
  EXPECT_EQ(multipliers, (std::vector<int>{2, 3, 4, 5}));
  EXPECT_DOUBLE_EQ(store.Get(keys::kBonusGameTotalWin), extras);
  EXPECT_EQ(scene->record.bonusRewardCount, 1);
  EXPECT_TRUE(Covered());
  const int before = spins();
  scene->OnButtonSpin();
  EXPECT_EQ(spins(), before);
  EXPECT_TRUE(WaitUntil([&] { return BoxesOpen(); }, 30));
  EXPECT_EQ(store.Get(keys::kBonusGmCount), 2);
  EXPECT_TRUE(IsShown(scene->WildbonusIcoSet[bonus_icon::kRunOver]));
  HandOver(2);
  EXPECT_FALSE(IsShown(scene->WildbonusIcoSet[bonus_icon::kRunOver]));  // it would hold back wins
}

TEST_F(GodsTest, BonusSymbolsInARunOpenTheirBonusOnceThePickAGodBonusHasEnded) {
  Enter();
  Reveal({7, 1, 2, 3, 7, 7});
  HandOver(1);
  store.Set(keys::kBonusGameAnimStart, 0);
  store.Set(keys::kBonusGMFreeSpinsCount, 1);  // the run's last game
  rig->ForceBonus();
  scene->OnButtonSpin();
  store.Set(keys::kBonusGmCount, 4);  // and the next visit of the boxes ends the bonus
  ASSERT_TRUE(WaitUntil([&] { return BoxesOpen() && gods->pick.BonusSelectGate == 1; }, 40));
  EXPECT_FALSE(IsShown(scene->WInCommenPackAnimSet[win_anim::kChipChoicePanel]));
  gods->SelectBonusGameFunc();
  Wait(9.1);
  gods->GoToBonusGameNow();
  Wait(1);
  gods->BonusGameResultFinal();
  EXPECT_TRUE(scene->classic.Opening());
  EXPECT_TRUE(Covered());
}

TEST_F(GodsTest, TheGodsSetTheirMultipliersAndCharms) {
  const struct {
    int god;
    std::deque<int> draws;
    int multiplier, charms;
  } runs[] = {
      {2, {6}, 6, 6},     // Poseidon: w, with w charms
      {3, {10}, 10, 0},   // Athena: up to 10
      {5, {2, 4}, 8, 4},  // Hades, also as god 5: twice the second draw
      {0, {}, 2, 0},      // no god: one more than the stored multiplier
  };
  for (const auto& run : runs) {
    Enter();
    store.Set(keys::kBonusGMID, run.god);
    store.Set(keys::kBonusGameNowLive, 1);
    scene->testbuttonaction();
    scene->OnButtonSpin();
    Wait(GodsRun::kShowSeconds - 0.1);
    random.script = run.draws;
    rig->ForceLoss();
    Wait(0.2);
    EXPECT_EQ(scene->record.bonusRewardCount, run.multiplier) << run.god;
    int charms = 0;
    for (int charm = 0; charm < bonus_icon::kWildSign; ++charm) {
      charms += IsShown(scene->WildbonusIcoSet[charm]);
    }
    EXPECT_EQ(charms, run.charms) << run.god;
    EXPECT_EQ(store.Get(keys::kBonusGMFreeSpinsCount), 11);
  }
}

TEST_F(GodsTest, TheEndShowsWhatTheMultipliersAddedAndLeavesNothingBehind) {
  Enter();
  store.Set(keys::kBonusGameTotalWin, 777);  // a total left from another bonus
  Reveal({7, 1, 2, 3, 7, 7});
  store.Set(keys::kBonusGmCount, 4);  // so that this is the fifth visit, where every box ends
  ASSERT_TRUE(WaitUntil([&] { return BoxesOpen() && gods->pick.BonusSelectGate == 1; }, 40));
  EXPECT_EQ(gods->pick.GameCount, 5);
  random.script = {2};
  gods->SelectBonusGameFuncFour();
  EXPECT_EQ(store.Get(keys::kBonusGMID), god_rules::kEndOutcome);
  EXPECT_EQ(store.Get(keys::kBonusGameNowLive), 1);
  Wait(9.1);
  gods->BonusGameResultFinal();  // its panel is not open yet
  EXPECT_EQ(store.Get(keys::kBonusGameNowLive), 1);
  gods->GoToBonusGameNow();
  Wait(0.5);
  EXPECT_EQ(gods->pick.BonusFinalWinText->text(), "0");
  EXPECT_FALSE(Covered());
  gods->BonusGameResultFinal();
  for (const keys::Int flag :
       {keys::kBonusGameNowLive, keys::kBonusGameAnimStart, keys::kBonusGmCount}) {
    EXPECT_EQ(store.Get(flag), 0) << flag.name;
  }
  EXPECT_FALSE(gods->Busy());
  EXPECT_EQ(game->Shared<Ledger>().finished(Played::Gods), 1);
}

}  // namespace
