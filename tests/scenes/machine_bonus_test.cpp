#include <algorithm>
#include <string_view>

#include "core/keys.h"
#include "core/kit/qx_setting.h"
#include "core/last_call.h"
#include "core/ledger.h"
#include "engine/draw/stage.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "scenes/machine/machine_scene.h"
#include "slot/dialogs/departure.h"
#include "slot/hud/gate_ad_game.h"
#include "slot/reels/reel_rig.h"
#include "support/test_game.h"

namespace {

using namespace QX;

constexpr double kStart = 1'000'000, kBet = 4'500;

// A machine with a bonus of its own. Its draws come at the press, before the reels turn, and the
// rig decides every grid, so a script of draws meets nothing else.
class MachineBonusTest : public TestGame {
 protected:
  void Enter(const std::string& machine) {
    store.Set(keys::kDbStarter, 0.0);
    store.Set(keys::kCoins, kStart);
    store.Set(keys::kGrabCoinsGate, 1);
    store.Set(keys::kTutorialGate, 0);
    store.Set(keys::kMusicVolume, QXSetting::kOn);
    store.Set(keys::kSoundVolume, QXSetting::kOn);
    scenes::AddMachines(catalog);
    Launch(catalog.builders.at(machine));
    Wait(1.5);
    scene = game->Instance<SceneSlotGame>();
    slot = scene->Slot;
    rig = game->scenes().Find<ReelRig>();
    bonus = &scene->machineBonus;
  }
  // One press with these draws, played out until nothing is on its way.
  void Play(std::initializer_list<int> draws, bool win = false) {
    random.script.assign(draws);
    win ? rig->ForceLineWin() : rig->ForceLoss();
    const int before = spins();
    Tap(scenes::place::kSpin);
    ASSERT_EQ(spins(), before + 1) << "the press started no spin";
    EXPECT_TRUE(random.script.empty()) << "draws left: " << random.script.size();
    // A credited game ends with its window open.
    ASSERT_TRUE(WaitUntil(
        [&] {
          const bool shown = WindowOpen() && bonus->BuffaloWindow->counted();
          return !slot->Busy() && !IsShown(bonus->curtain) && (shown || !bonus->HoldsSpins());
        },
        60));
  }
  void Start() {
    Play({});
    Play({machine_bonus::kStartDraw});
    ASSERT_TRUE(bonus->RunOn());
  }
  double coins() const { return store.Get(keys::kCoins); }
  double explained() { return kStart + game->Shared<Ledger>().net(); }
  int spins() { return game->Shared<Ledger>().spins(); }
  int finished(Played feature) { return game->Shared<Ledger>().finished(feature); }
  double lineWin() const { return slot->gameResult.SpinWin; }
  bool WindowOpen() const { return bonus->BuffaloWindow->object().shown(); }
  void CloseWindow() {
    ASSERT_TRUE(WindowOpen());
    bonus->BuffaloWindow->CloseFunc();
    Frames(2);
  }

  Ref<SceneSlotGame> scene;
  Ref<SlotGame> slot;
  Ref<ReelRig> rig;
  MachineBonus* bonus = nullptr;
};

// The canvas boxes of what an object and those under it paint over what lies beneath: its pictures
// and plates, not its additive glows.
void CollectCovers(const Object& object, std::vector<Rect>& covers) {
  for (const auto& component : object.components()) {
    const auto* image = dynamic_cast<const Image*>(component.get());
    if (image && image->blend == Blend::Normal) covers.push_back(object.ToCanvas()(object.Box()));
  }
  for (const auto& child : object.children()) CollectCovers(*child, covers);
}

void CollectTexts(const Object& object, std::vector<Rect>& texts) {
  for (const auto& component : object.components()) {
    if (const auto* text = dynamic_cast<const Text*>(component.get())) {
      const Vec2 size{object.size.x, text->style().size};
      texts.push_back(object.ToCanvas()(Rect::Around({0, 0}, size)));
    }
  }
  for (const auto& child : object.children()) CollectTexts(*child, texts);
}

// With all five lamps of the bonus meter lit, each thing that the status strip says stands clear
// of them, and of the meter's own label.
TEST_F(MachineBonusTest, TheLitLampsLeaveWhatTheStripSaysInSight) {
  const std::string machine = "15";
  Enter(machine);
  {
    std::vector<Rect> covers;
    for (int lamp = 0; lamp < machine_bonus::kTeasers; ++lamp) {
      const Ref<Object>& teaser = scene->LongVampIConsSymbols[vamp_icon::kTeasers + lamp];
      ASSERT_TRUE(teaser) << machine;
      Show(teaser);
      CollectCovers(*teaser, covers);
    }
    ASSERT_GE(covers.size(), std::size_t{machine_bonus::kTeasers});
    const StatusBoard& board = scene->board;
    for (const Ref<Object>& saying :
         {board.SpinningtextArrows, board.WinTextonBoard, board.FreeSpinsSet,
          game->scenes().Find<GateAdGame>()->passingPanel}) {
      Show(saying);
      std::vector<Rect> texts;
      CollectTexts(*saying, texts);
      ASSERT_FALSE(texts.empty()) << saying->Path();
      for (const Rect& text : texts) {
        for (const Rect& cover : covers) {
          EXPECT_FALSE(text.Overlaps(cover)) << machine << ": " << saying->Path();
        }
      }
    }
  }
}

TEST_F(MachineBonusTest, TheDrawBeginsAtTheSecondPressAndARoundOfFourBeginsAgain) {
  Enter("24");
  Play({});  // the first press draws nothing
  Play({0});
  Play({4});
  Play({9});  // the fourth press draws and starts the round again
  Play({});
  Play({2});  // a tease, after which the round goes on
  EXPECT_FALSE(bonus->RunOn());
  Play({1});
  EXPECT_TRUE(bonus->RunOn());
  EXPECT_EQ(coins(), explained());
}

TEST_F(MachineBonusTest, EveryGameIsRefundedAndAWinIsCreditedByTheMultiplierShown) {
  Enter("24");
  Play({});
  const double beforeTrigger = coins();
  Play({machine_bonus::kStartDraw});
  EXPECT_EQ(coins(), beforeTrigger) << "the spin that starts the run is refunded";

  const double before = coins();
  audio.played.clear();
  Play({7}, true);
  const double win = lineWin();
  ASSERT_GT(win, 0);
  EXPECT_EQ(bonus->ShownMultiplier(), 7);
  EXPECT_EQ(coins(), before + win + 7 * win);
  EXPECT_EQ(store.Get(keys::kMultiplierWInFInalResultPAss), 7 * win);
  // The window is due, then open: no spin starts, and its count ends on the exact result.
  ASSERT_TRUE(WaitUntil([&] { return WindowOpen(); }, 10));
  const int held = spins();
  Tap(scenes::place::kSpin);
  EXPECT_EQ(spins(), held);
  ASSERT_TRUE(WaitUntil([&] { return bonus->BuffaloWindow->counted(); }, 30));
  EXPECT_EQ(bonus->BuffaloWindow->shown(), 7 * win);
  // It opens with a chime, and the count lands with a flourish, each once.
  for (const std::string_view clip : {"kit/payout", "kit/bonus-banner"}) {
    EXPECT_EQ(std::ranges::count(audio.played, clip), 1) << clip;
  }
  CloseWindow();
  EXPECT_EQ(coins(), explained());
}

TEST_F(MachineBonusTest, TheLadderPaysItsLastGameThirteenTimesAndTheNextPressEndsTheRun) {
  Enter("25");
  Start();
  for (int game = 1; game < machine_bonus::kLadderGames; ++game) Play({});
  const double before = coins();
  Play({}, true);
  const double win = lineWin();
  EXPECT_EQ(coins(), before + win + machine_bonus::kLadderGames * win);
  CloseWindow();
  const int runs = finished(Played::MachineBonus);
  const double atEnd = coins();
  Play({});
  EXPECT_FALSE(bonus->RunOn());
  EXPECT_EQ(coins(), atEnd - kBet) << "the press that ends the run plays an ordinary spin";
  EXPECT_EQ(finished(Played::MachineBonus), runs + 1);
  EXPECT_EQ(coins(), explained());
}

TEST_F(MachineBonusTest, TheVaultAddsWhatItsLockedCellsGathered) {
  Enter("22");
  Start();
  for (const int cell : {1, 2, 4}) Play({cell, 5});
  Play({3, 5});  // the vault never locks cell 3
  const double before = coins();
  Play({20, 5}, true);
  const double gathered = machine_bonus::kVaultStart + 3 * machine_bonus::kVaultPerCell;
  EXPECT_EQ(coins(), before + 2 * lineWin() + gathered);
  EXPECT_EQ(coins(), explained());
}

TEST_F(MachineBonusTest, LockedSymbolsPayOnlyInTheGameThatLockedOne) {
  Enter("15");
  Start();
  double before = coins();
  Play({20, 6}, true);  // no cell, so nothing locks
  EXPECT_EQ(coins(), before + lineWin());
  before = coins();
  Play({4, 6}, true);
  EXPECT_EQ(coins(), before + lineWin() + 6 * lineWin());
  CloseWindow();
  before = coins();
  Play({4, 9}, true);  // that cell is taken
  EXPECT_EQ(coins(), before + lineWin());
}

TEST_F(MachineBonusTest, TheFastChipsAddUpAndThoseThatNeedANormalChipWaitForOne) {
  Enter("7");
  Start();
  Play({1, 3});  // a gold chip before any normal one: nothing
  Play({7, 1});  // normal, 15,000: the run's starting value
  Play({8, 2});  // normal, 50,000
  EXPECT_EQ(bonus->VampMultoplyTextPass->text(), "50k");
  EXPECT_EQ(store.Get(keys::kGoldenFastBonusStartedBalanceFaker), "15k");
  Play({1, 3});  // gold: the starting value again
  Play({4, 1});  // green: twice the total and the starting value
  EXPECT_EQ(store.Get(keys::kGoldenFrogFastBonusTotal), 2 * (15'000 + 50'000 + 15'000) + 15'000);
  EXPECT_EQ(bonus->LuxeryLifeBonusSystemText[3]->text(), "175K");
  for (int game = 6; game <= machine_bonus::kGamesInRun; ++game) Play({19, 1});
  const double before = coins();
  rig->ForceLoss();
  Tap(scenes::place::kSpin);
  ASSERT_TRUE(WaitUntil([&] { return !slot->InSpin; }));
  // The total is paid a moment after the run, and the player may not leave before.
  bool left = false;
  Departure::Request(*game, [&] { left = true; });
  ASSERT_TRUE(WaitUntil([&] { return WindowOpen(); }, 10));
  EXPECT_FALSE(left);
  EXPECT_EQ(coins(), before - kBet + 175'000);
  EXPECT_EQ(coins(), explained());
}

TEST_F(MachineBonusTest, EachMultiplierPaysItsShareAtOnceAndTheWindowShowsTheirSum) {
  Enter("18");
  random.script.clear();
  rig->ForceMultipliers();
  const double before = coins();
  Tap(scenes::place::kSpin);
  ASSERT_TRUE(WaitUntil([&] { return !slot->InSpin; }));
  Frames(3);
  const double win = lineWin();
  ASSERT_GT(win, 0);
  EXPECT_EQ(coins(), before - kBet + win + 2 * win + 3 * win);
  EXPECT_TRUE(bonus->HoldsSpins());
  ASSERT_TRUE(WaitUntil([&] { return WindowOpen(); }, 10));
  ASSERT_TRUE(WaitUntil([&] { return bonus->BuffaloWindow->counted(); }, 30));
  EXPECT_EQ(bonus->BuffaloWindow->shown(), 5 * win);
  EXPECT_EQ(finished(Played::Multiplier), 1);
  CloseWindow();
  EXPECT_FALSE(bonus->HoldsSpins());
  EXPECT_EQ(coins(), explained());
}

// The network watchdog ends the scene once nothing is busy: a run's games wait for presses, and
// must be played before it does.
// On last call the scene stays for the games that a run owes and the press that ends it, and no
// paid spin begins after it.
TEST_F(MachineBonusTest, OnLastCallTheSceneWaitsForTheGamesThatARunOwes) {
  Enter("24");
  Start();
  game->Shared<LastCall>().on = true;
  for (int played = 0; bonus->RunOn(); ++played) {
    ASSERT_LT(played, machine_bonus::kGamesInRun + 1);
    EXPECT_TRUE(game->FindBusy());
    Play({});
  }
  EXPECT_FALSE(game->FindBusy());
  const double before = coins();
  const int spun = spins();
  Tap(scenes::place::kSpin);
  Frames(2);
  EXPECT_EQ(spins(), spun);
  EXPECT_EQ(coins(), before);
  EXPECT_TRUE(game->stage().TopPopup());
  EXPECT_FALSE(game->FindBusy());
  // Nor do the free spins of another bonus draw a new run.
  store.Set(keys::kMagicBonusGameOn, 1);
  for (int press = 0; press < 2; ++press) {
    random.script.assign({machine_bonus::kStartDraw});
    rig->ForceLoss();
    bonus->OnPress();
  }
  EXPECT_FALSE(bonus->RunOn());
}

}  // namespace
