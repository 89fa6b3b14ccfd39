// The line machines as the player meets them, in the real scenes.

#include <gtest/gtest.h>

#include "core/keys.h"
#include "core/ledger.h"
#include "engine/engine.h"
#include "lab/world/world.h"
#include "linemachines/cascade/drop_zevor.h"
#include "linemachines/halls/level_bonus_offer.h"
#include "linemachines/reels/orvik_zevor.h"
#include "linemachines/vip/vip_main.h"
#include "scenes/vip_power.h"

namespace {

constexpr float kSkin = 30;  // how far a resting body may lie from its cell: the shapes' skins

// T may be the machine's own class or a base such as LineMachine. A scene without such a machine
// throws, because a fatal gtest assertion can only be used in a function that returns void.
template <class T>
Ref<T> Enter(lab::World& world, const std::string& scene) {
  world.Load(scene);
  const Ref<T> machine = world.game().scenes().Find<T>();
  if (!machine) throw std::runtime_error("no machine in " + scene);
  // A named machine's first visit offers its bonus over the machine: taken, and paid, at once.
  if (const Ref<LevelBonusOffer> offer = world.game().scenes().Find<LevelBonusOffer>()) {
    // Collected here so that the tests read their starting balance after this bonus and find no
    // offer lying over the machine.
    offer->Collect();
    world.Step();
  }
  return machine;
}

// Each cell shows the symbol it holds in its own place, or is bursting as a winner, and the
// evaluation read what the cells hold.
void ExpectShownAsEvaluated(const DropZevor& machine) {
  for (int c = 0; c < lines::kReels; ++c) {
    for (int cell = 0; cell < lines::kRows; ++cell) {
      const SlotInfo& slot = machine.reelInfo[c].slotOrder[cell];
      SCOPED_TRACE(testing::Message() << "column " << c << ", cell " << cell);
      // faceIcons runs through a column in the opposite direction to slotOrder. With three rows,
      // cell 0 of column 1 is at 3 * 1 + 2 - 0 = 5 and cell 2 is at 3.
      EXPECT_EQ(machine.faceIcons[lines::kRows * c + lines::kRows - 1 - cell], slot.ID);
      // A cell whose winner has burst has no sprite, and the checks below all read through it, so
      // the cell is left after the one check that still applies.
      if (!slot.sprite) {
        EXPECT_TRUE(slot.canAnimate) << "only a winner leaves its cell";
        continue;
      }
      const IconInfo& icon = machine.iconInfo[slot.ID];
      EXPECT_EQ(slot.sprite->name, icon.Name);
      EXPECT_EQ(slot.sprite->Get<Image>()->sprite, icon.sprite);
      EXPECT_LT(glm::distance(slot.sprite->position, machine.RestPosition(c, cell)), kSkin);
    }
  }
}

struct Pace {
  std::string name;
  std::function<float(SeededRandom&)> frame;  // seconds
};

TEST(CascadeTest, EveryDropSettlesWithWhatWasEvaluatedOnScreen) {
  // The stutter mixes 0.4 s frames, about 8 in 100, into frames of 1/144 s, so a drop has to
  // settle correctly however unevenly its time is cut up.
  const std::vector<Pace> paces{
      {"15 a second", [](SeededRandom&) { return 1 / 15.f; }},
      {"60 a second", [](SeededRandom&) { return 1 / 60.f; }},
      {"144 a second", [](SeededRandom&) { return 1 / 144.f; }},
      {"stutter", [](SeededRandom& r) { return r.Value() < 0.08f ? 0.4f : 1 / 144.f; }}};
  for (const Pace& pace : paces) {
    SCOPED_TRACE(pace.name);
    lab::World world;
    // The frame lengths come from a generator of their own, so they repeat from run to run and
    // take no draws from the world's.
    SeededRandom random(3);
    const Ref<DropZevor> machine = Enter<DropZevor>(world, "DeroDuze");
    int settles = 0;
    bool wasSpinning = machine->spinning;
    // The state before and after each step is compared to catch the very frame in which the
    // symbols come to rest. The check has to run there, before a later step can burst winners or
    // start another spin.
    const auto step = [&] {
      world.Step(pace.frame(random));
      if (wasSpinning && !machine->spinning) {
        ExpectShownAsEvaluated(*machine);
        ++settles;
      }
      wasSpinning = machine->spinning;
    };
    // The wait between spins goes through step and not through world.Step, so that whatever
    // settles without being asked for, such as a free spin, is checked too.
    for (int spin = 0; spin < 25; ++spin) {
      while (machine->Busy() || machine->spinning) step();
      machine->Spin(static_cast<float>(machine->TotalBet()));
      // Without this, a spin that was refused would skip the loop below and pass unnoticed.
      ASSERT_TRUE(machine->dropping);
      // The limit counts steps: seconds grows by kFrame whatever the length of the pace's own
      // frame.
      for (double seconds = 0; machine->dropping; seconds += lab::World::kFrame) {
        ASSERT_LT(seconds, 600) << "a cascade that never settles";
        step();
      }
    }
    // More settles than the 25 spins asked for means that at least one board was checked beyond
    // the first of each spin.
    EXPECT_GT(settles, 25);
    EXPECT_GT(world.account().finished(Played::Cascade), 0);
  }
}

// A draw that gives the symbol `id` of the cascading machine's table.
float UnitFor(const std::vector<IconInfo>& icons, int id) {
  // The value aims at the middle of the symbol's share, so rounding cannot tip it into a
  // neighbour's. With weights 1, 2 and 5, id 1 has 1 before it and a total of 8: (1 + 2 / 2) / 8 =
  // 0.25, halfway between 0.125 and 0.375.
  int before = 0, total = 0;
  for (int k = 0; k < std::ssize(icons); ++k) {
    const int weight = lines::kFrequencyWeights[static_cast<int>(icons[k].frequency)];
    if (k < id) before += weight;
    total += weight;
  }
  const int weight = lines::kFrequencyWeights[static_cast<int>(icons[id].frequency)];
  return (static_cast<float>(before) + static_cast<float>(weight) / 2) / static_cast<float>(total);
}

// The first drop holds three scatters and one win, Ten across the middle of columns 1 to 3; the
// symbols above fall into its place and three new ones fill the tops. Scatters never burst, so
// they stay through the cascade and the spin awards what the last look counted, once.
TEST(CascadeTest, ScattersOfACascadeAreAwardedOnceWithThoseTheRefillBrings) {
  // The values are places in the machine's iconInfo, which is how UnitFor reads them, so they must
  // follow the order of that table.
  enum Id { S = 0, B = 2, T = 3, J = 4, Q = 5, K = 6, A = 7 };
  // Column by column, bottom cell first.
  constexpr std::array<int, 15> kDrop{J, T, S, Q, T, K, K, T, S, A, J, Q, B, Q, S};
  struct Case {
    std::string name;
    std::array<int, 3> refill;  // the new tops of columns 1 to 3
    int freeSpins;
  };
  // Once the Tens have burst, columns 1 to 3 hold J S, Q K and K S from the bottom, each with room
  // for one new top. The tops S, J, Q make two scatters in column 1 and one each in columns 3 and
  // 5, four in all, worth 8 free spins. With A, J, Q there are still three, worth 3.
  const std::vector<Case> cases{{"the refill brings a fourth scatter", {S, J, Q}, 8},
                                {"the refill brings none", {A, J, Q}, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    lab::World world;
    const Ref<DropZevor> machine = Enter<DropZevor>(world, "DeroDuze");
    while (machine->Busy() || machine->spinning) world.Step();
    // Values are rigged only when the machine is at rest, and in the order in which the spin draws
    // them: fifteen for the drop, then three for the refill. One draw more or less in between
    // would shift every symbol after it.
    for (const int id : kDrop) world.random().RigValue(UnitFor(machine->iconInfo, id));
    for (const int id : c.refill) world.random().RigValue(UnitFor(machine->iconInfo, id));
    machine->Spin(static_cast<float>(machine->TotalBet()));
    for (double seconds = 0; machine->dropping; seconds += lab::World::kFrame) {
      ASSERT_LT(seconds, 60) << "a cascade that never settles";
      world.Step();
    }
    EXPECT_EQ(machine->refills, 1);
    EXPECT_EQ(machine->totalPayout, 0) << "the second look found no win";
    // scattersLeft holds the free spins still to be played. An award at each look would add up to
    // 3 + 8 = 11 in the first case and 3 + 3 = 6 in the second.
    EXPECT_EQ(machine->freeSpins.scattersLeft, c.freeSpins);
  }
}

using World = lab::World;

TEST(ReelLineTest, TheBetIsStoredAsItIsTaken) {
  World world;
  const Ref<OrvikZevor> machine = Enter<OrvikZevor>(world, "VazereRid");
  const double before = world.store().Get(keys::kCoins);
  machine->Spin(static_cast<float>(machine->TotalBet()));
  world.Step();
  // Read one frame after the start, so the store must already lack the bet and may not wait for
  // the result of the spin.
  EXPECT_EQ(world.store().Get(keys::kCoins), before - machine->TotalBet());
  while (machine->Busy()) world.Step();
  EXPECT_EQ(world.store().Get(keys::kCoins), before - machine->TotalBet() + machine->totalPayout);
}

TEST(ReelLineTest, FreeSpinsNeedNoCoinsAndEachIsUsedOnceItStarts) {
  World world;
  const Ref<OrvikZevor> machine = Enter<OrvikZevor>(world, "OrvikLuck");
  world.Write(keys::kCoins, 0.0);
  world.Step();
  const int spins = world.account().spins();
  // These two fields put the machine in the state that a win of two free spins leaves behind,
  // without having to wait for one. It then starts the spins by itself as the world steps.
  machine->freeSpins.scattersLeft = 2;
  machine->freeSpins.scatterTimer = 2;
  // The time limit turns a series that never ends into a failure of the next line instead of a
  // test that hangs.
  for (double seconds = 0; machine->Busy() && seconds < 60; seconds += World::kFrame) world.Step();
  EXPECT_FALSE(machine->Busy());
  EXPECT_EQ(world.account().spins() - spins, 2 + machine->freeSpins.scattersLeft);
  // The balance started at 0, so a bet charged for a free spin would leave it negative unless wins
  // made up for it.
  EXPECT_GE(world.store().Get(keys::kCoins), 0);
  // The whole series counts as one finished game, not one for each spin.
  EXPECT_EQ(world.account().finished(Played::LineFreeSpins), 1);
}

// Where the machine's button of `function` lies on the canvas.
Vec2 ButtonOf(const LineMachine& machine, ButtonInfo::FunctionType function) {
  // A button with this function must exist, since the iterator is used as found; if several have
  // it, the first one counts.
  const auto button = std::ranges::find(machine.buttonInfo, function, &ButtonInfo::functionType);
  return button->sprite->object().CanvasPosition();
}

// Declared ahead of its definition further down, because the tests in between already use it.
void Touch(World& world, Vec2 at);

// Free spins are played at the bet and lines of the spin that won them: between them the bet, the
// lines and MAX BET answer no touch, even from a balance of nothing.
TEST(ReelLineTest, FreeSpinsKeepTheBetAndTheLinesOfTheSpinThatWonThem) {
  using Function = ButtonInfo::FunctionType;
  World world;
  const Ref<OrvikZevor> machine = Enter<OrvikZevor>(world, "OrvikLuck");
  world.Write(keys::kCoins, 0.0);
  world.Step();
  const double bet = machine->BetPerLine();
  const int lines = machine->lineCount;
  const int spins = world.account().spins();
  machine->freeSpins.scattersLeft = 3;
  machine->freeSpins.scatterTimer = 2;
  for (const Function function :
       {Function::IncreaseBet, Function::IncreaseLines, Function::MaxBet, Function::DecreaseBet,
        Function::DecreaseLines, Function::IncreaseBet}) {
    while (machine->spinning) world.Step();
    // The loop above waits only for the reels, since Busy stays true for the whole series. Waiting
    // for Busy would bring the touches after the free spins, when the buttons answer again.
    Touch(world, ButtonOf(*machine, function));
    EXPECT_EQ(machine->BetPerLine(), bet);
    EXPECT_EQ(machine->lineCount, lines);
  }
  for (double seconds = 0; machine->Busy() && seconds < 60; seconds += World::kFrame) world.Step();
  EXPECT_EQ(world.account().spins() - spins, 3 + machine->freeSpins.scattersLeft);
  EXPECT_EQ(machine->BetPerLine(), bet);
  // This touch also proves that Touch reaches the button: if it missed, the unchanged bet in the
  // loop above would prove nothing.
  Touch(world, ButtonOf(*machine, Function::IncreaseBet));
  EXPECT_GT(machine->BetPerLine(), bet) << "once they are over, the bet is the player's again";
}

// Both line machines keep the player until their free spins are played: the way out says why
// and holds the next free spin while it does, and leads out once they are over.
TEST(LineMachinesTest, TheWayOutWaitsForTheFreeSpins) {
  using Function = ButtonInfo::FunctionType;
  for (const std::string scene : {"OrvikLuck", "DeroDuze"}) {
    SCOPED_TRACE(scene);
    World world;
    const Ref<LineMachine> machine = Enter<LineMachine>(world, scene);
    while (machine->Busy()) world.Step();
    // Counted once the machine has come to rest after entry, so that the difference further down
    // holds only spins made from here on.
    const int spins = world.account().spins();
    machine->freeSpins.scattersLeft = 2;
    machine->freeSpins.scatterTimer = 2;
    Touch(world, ButtonOf(*machine, Function::Lobby));
    // These 300 frames last longer than the timer set above, so a free spin would have started by
    // now if the message did not hold it back.
    for (int frame = 0; frame < 5 * 60; ++frame) world.Step();
    EXPECT_EQ(world.scene(), scene);
    EXPECT_TRUE(IsShown(machine->FreeSpinsFirstPanel));
    EXPECT_EQ(world.account().spins(), spins) << "no free spin starts under the message";
    machine->CloseFreeSpinsFirstPanel();
    for (double seconds = 0; machine->Busy() && seconds < 120; seconds += World::kFrame) {
      world.Step();
    }
    EXPECT_EQ(world.account().spins() - spins, 2 + machine->freeSpins.scattersLeft);
    // The same button is touched at the same place as before; only the end of the free spins makes
    // it lead out this time.
    Touch(world, ButtonOf(*machine, Function::Lobby));
    for (int frame = 0; frame < 60 && world.scene() == scene; ++frame) world.Step();
    EXPECT_EQ(world.scene(), "Lobby");
  }
}

TEST(ReelLineTest, MaxBetTakesTheLargestBetForTheLinesThenSpinsThemAll) {
  World world;
  const Ref<OrvikZevor> machine = Enter<OrvikZevor>(world, "VazereRid");
  world.Write(keys::kCoins, 10'000.0);
  world.Step();
  machine->lineCount = 5;
  // The order matters: the bet is chosen for the five lines still set, 10,000 / 5 = 2,000, and
  // only then are the lines raised to 20. That spin would cost 40,000, so it is refused and no
  // coins are taken. With the lines raised first, the bet could be at most 500.
  machine->MaxBet();
  EXPECT_EQ(machine->BetPerLine(), 2'000) << "the most that five lines of the coins cover";
  EXPECT_EQ(machine->lineCount, 20);
  EXPECT_FALSE(machine->spinning) << "twenty lines of it are not covered";
  EXPECT_TRUE(IsShown(machine->NotEnoughCoinsPanelSet));
  EXPECT_EQ(world.store().Get(keys::kCoins), 10'000);

  // The bet wraps around at both ends: one step above maxBet is 0, and one step below 0 is maxBet
  // again.
  machine->currentBet = machine->maxBet;
  machine->IncreaseBet();
  EXPECT_EQ(machine->currentBet, 0);
  machine->DecreaseBet();
  EXPECT_EQ(machine->currentBet, machine->maxBet);
}

// Picks every chest it is given, as fast as the player can.
void PickAll(World& world, const OrvikZevor& machine) {
  for (const BonusItemInfo& item : machine.bonus.bonusInfo.bonusItemInfo) {
    // Each chest is touched at most once, and the loop ends with the last pick, so three picks
    // need only the first three chests if all of them can be picked.
    if (machine.bonus.picks == 0) return;
    const Vec2 at = item.object->CanvasPosition();
    world.game().Post({InputEvent::Kind::Down, at});
    world.Step();
    world.game().Post({InputEvent::Kind::Up, at});
    world.Step();
  }
}

// A pick bonus of three picks, just begun in `scene`.
Ref<OrvikZevor> StartPickBonus(World& world, const std::string& scene) {
  const Ref<OrvikZevor> machine = Enter<OrvikZevor>(world, scene);
  // tempBonusState tells Start how many picks to give, so it has to be set first. The step after
  // Start lets the bonus run one frame before a test looks at it.
  machine->bonus.tempBonusState = 3;
  machine->bonus.Start();
  world.Step();
  return machine;
}

TEST(ReelLineTest, ThePickBonusPaysItsAwardAndPicksOnceAndTheNextStartsFrom900) {
  World world;
  const Ref<OrvikZevor> machine = Enter<OrvikZevor>(world, "vorozerAdoviv");
  world.Write(keys::kVipPoints, 900);
  const double before = world.store().Get(keys::kCoins);
  machine->bonus.tempBonusState = 3;
  machine->bonus.Start();
  world.Step();
  PickAll(world, *machine);
  EXPECT_EQ(machine->bonus.picks, 0);
  // Copied now, because the second bonus further down starts its winnings afresh.
  const double picked = machine->bonus.bonusWinnings;
  EXPECT_GT(picked, 0);
  while (machine->Busy()) world.Step();
  // The extra frames give the count-up and the coin shower time to finish, and would also bring to
  // light a payment made twice.
  for (int frame = 0; frame < 600; ++frame) world.Step();
  EXPECT_EQ(world.store().Get(keys::kCoins), before + 80'000 + picked);
  EXPECT_EQ(world.store().Get(keys::kMainBalance), world.store().Get(keys::kCoins))
      << "the award has counted up, and its coin shower is over";
  EXPECT_FALSE(machine->coinShower->shown());
  EXPECT_EQ(world.account().finished(Played::LinePick), 1) << "it ends once";

  machine->bonus.tempBonusState = 3;
  machine->bonus.Start();
  while (machine->Busy()) world.Step();
  // The first bonus paid 80,000 and the picks. The second, with no chest touched, pays 80,000 and
  // 900; if its winnings were not reset, the first picks would be paid again in place of the 900.
  EXPECT_EQ(world.store().Get(keys::kCoins), before + 2 * 80'000 + picked + 900)
      << "no picks in time: the award and what the last bonus left";
}

// The picks of a bonus that the game is closed in the middle of are paid at the next launch.
TEST(ReelLineTest, APickBonusCutOffPaysItsPicksAtTheNextLaunch) {
  World world;
  const Ref<OrvikZevor> machine = StartPickBonus(world, "vorozerAdoviv");
  PickAll(world, *machine);
  const double picked = machine->bonus.bonusWinnings;
  ASSERT_GT(picked, 0);
  // Read after the picking and before the close. As the balance must later exceed it by the full
  // value of the picks, none of them may have been paid by this point.
  const double before = world.store().Get(keys::kCoins);
  world.Close();
  world.Launch(0);
  for (int frame = 0; frame < 5 * World::kFramesPerSecond; ++frame) world.Step();
  EXPECT_EQ(world.store().Get(keys::kCoins), before + picked);
  // The debt has to be cleared along with the payment, or a further launch would find it still
  // owed.
  EXPECT_EQ(world.store().Get(keys::kLinePickOwed), 0);
}

// The picks are taken for a while: the plate counts the time down, and once it is up no chest
// that can no longer be picked is left standing, nor the count of picks.
TEST(ReelLineTest, ThePickBonusShowsItsTimeAndClosesThePicksWhenItRunsOut) {
  World world;
  const Ref<OrvikZevor> machine = StartPickBonus(world, "2");
  // The picks are over after about 4.2 s at the latest, yet the plate begins at 5, so it rounds
  // the time up. In the same way the 0.7 s or so left after 3.5 s show as 1.
  EXPECT_EQ(machine->bonus.timeLeftText->text(), "5");
  for (double waited = 0; waited < 3.5; waited += World::kFrame) world.Step();
  EXPECT_EQ(machine->bonus.timeLeftText->text(), "1");
  EXPECT_TRUE(IsShown(machine->BonusAssetsSetText));
  for (double waited = 0; waited < 0.7; waited += World::kFrame) world.Step();
  ASSERT_EQ(machine->bonus.picks, 0);
  EXPECT_FALSE(IsShown(machine->BonusAssetsSetText)) << "PICKS LEFT 3, with nothing to pick";
  // The picture and the collider are checked separately, because a chest out of sight could still
  // take a touch.
  for (const BonusItemInfo& item : machine->bonus.bonusInfo.bonusItemInfo) {
    EXPECT_FALSE(IsShown(item.object->Child("Picture"))) << item.object->name;
    EXPECT_FALSE(item.object->Get<Collider>()->enabled());
  }
  while (machine->Busy()) world.Step();
}

// Press and release each get a frame of their own, so the machine sees two events in turn, and
// whatever the release sets off in its own frame can be checked on return.
void Touch(World& world, Vec2 at) {
  world.game().Post({InputEvent::Kind::Down, at});
  world.Step();
  world.game().Post({InputEvent::Kind::Up, at});
  world.Step();
}

TEST(VipClubTest, TheReelsStopWithinThePowersTimeAndAnArmedPowerPaysTheWinAgain) {
  World world;
  const Ref<OrvikZevor> machine = Enter<OrvikZevor>(world, "VIPClub");
  const Ref<VipMain> vip = world.game().scenes().Find<VipMain>();
  vip->EnterBtnFunc();
  for (int frame = 0; frame < 9 * 60; ++frame) world.Step();
  vip->CloseStaticPanelFunc();
  ArmedPower power{world, *vip};
  // A reference and not a copy, so that the loop condition and the checks see the amount as it
  // changes.
  const double& doubled = power.doubled;
  const Vec2 spin = SpinButtonOf(*machine);
  // Wins are left to chance, so up to 40 spins are tried, and the first one that the power pays
  // again ends the loop.
  for (int round = 0; round < 40 && doubled == 0; ++round) {
    if (vip->RunningPowerGate && vip->PowerON) vip->PowerUpFuncVip();
    while (machine->Busy()) world.Step();
    Touch(world, spin);
    // The spin must be running after the two frames of the touch. Otherwise the loop below would
    // measure 0 seconds and the time limit would pass without a spin.
    ASSERT_TRUE(machine->spinning);
    double seconds = 0;
    for (; machine->spinning; seconds += lab::World::kFrame) world.Step();
    EXPECT_LT(seconds, 2.8) << "the reels stop within the power's three seconds";
    // The power's payment may follow the stop of the reels by some frames, so the amounts are
    // compared a little later.
    for (int frame = 0; frame < 10; ++frame) world.Step();
    if (machine->totalPayout > 0 && !vip->RunningPowerGate) {
      EXPECT_EQ(doubled, machine->totalPayout);
    }
  }
  // Fails if no round brought a win with the power in use, in which case the comparison in the
  // loop never ran.
  EXPECT_GT(doubled, 0);
}

}  // namespace

namespace {

std::vector<Vec2> PointsOf(const Object& line, std::string_view segment) {
  // A missing segment gives an empty list, so the size checks in the test report it before a point
  // is read.
  const Ref<Object> piece = line.Child(segment);
  return piece ? piece->Get<LineRenderer>()->points : std::vector<Vec2>{};
}

TEST(ReelLineTest, ALineRunsFromItsBoxThroughItsCellsInTheOrderItIsDrawn) {
  World world;
  const Ref<OrvikZevor> machine = Enter<OrvikZevor>(world, "VazereRid");
  // Line 4 reads Top, Middle, Bottom, Middle, Top and has its box on the right.
  const LineInfo& line = machine->linesInfo.lineInfo[3];
  ASSERT_GT(line.lineBoxPosition.x, 0);
  const Object& graphic = line.lineParent->object();
  const std::vector<Vec2> lead = line.lineParent->points;
  ASSERT_EQ(lead.size(), 2u);
  EXPECT_GT(lead[0].x, lead[1].x) << "from the box on the right into the fifth reel";
  // The box is on the right, so the line is drawn from right to left: segment 4 comes straight
  // after the lead and segment 0 is the last.
  const std::vector<Vec2> first = PointsOf(graphic, "Segment 4");
  const std::vector<Vec2> last = PointsOf(graphic, "Segment 0");
  ASSERT_EQ(first.size(), 2u);
  ASSERT_EQ(last.size(), 2u);
  EXPECT_EQ(first[0], lead[1]) << "segment 4 goes on from the fifth reel";
  EXPECT_GT(first[0].y, first[1].y) << "from the top of reel 5 to the middle of reel 4";
  EXPECT_LT(last[1].x, last[0].x) << "segment 0 leaves the first reel to the left";
  EXPECT_EQ(last[1].y, last[0].y);
  // Each segment must end on exactly the point where the next one starts, from 4 to 3 down to 1 to
  // 0, or the line would show a gap.
  for (int segment = 4; segment > 0; --segment) {
    EXPECT_EQ(PointsOf(graphic, "Segment " + std::to_string(segment))[1],
              PointsOf(graphic, "Segment " + std::to_string(segment - 1))[0]);
  }

  const std::size_t before = machine->lineManager->children().size();
  // CreateLine only asks for the line. The children are counted before and after the step to show
  // that one frame adds exactly one, at the end of the list.
  machine->CreateLine();
  EXPECT_EQ(machine->lineManager->children().size(), before) << "built on the next frame";
  world.Step();
  ASSERT_EQ(machine->lineManager->children().size(), before + 1);
  const auto& made = *machine->lineManager->children().back();
  EXPECT_EQ(made.name, "NewLine");
  EXPECT_FALSE(made.shown());
  EXPECT_NE(made.Get<LineRenderer>(), nullptr);
  for (int segment = 0; segment < 5; ++segment) {
    EXPECT_NE(made.Child("Segment " + std::to_string(segment)), nullptr);
  }
}

}  // namespace

namespace {

// The cells of a winning line light up frame by frame and come back to their own picture.
TEST(ReelLineTest, WinningCellsPlayTheirFramesOnceAndShowTheirPictureAgain) {
  World world;
  const Ref<OrvikZevor> machine = Enter<OrvikZevor>(world, "VazereRid");
  // These point at the machine's own cells, so later reads follow the animation as it runs. The
  // search stops at the first win, and no new spin changes the cells after that.
  std::vector<const SlotInfo*> winners;
  for (int spin = 0; spin < 200 && winners.empty(); ++spin) {
    while (machine->Busy()) world.Step();
    machine->Spin(static_cast<float>(machine->TotalBet()));
    while (machine->spinning) world.Step();
    for (const ReelInfo& reel : machine->reelInfo) {
      for (const SlotInfo& slot : reel.slotOrder) {
        if (slot.animating) winners.push_back(&slot);
      }
    }
  }
  ASSERT_FALSE(winners.empty()) << "no line won in 200 spins";
  const auto shown = [](const SlotInfo& slot) { return slot.sprite->Get<Image>()->sprite; };
  const SlotInfo& cell = *winners.front();
  const IconInfo& icon = machine->iconInfo[cell.ID];
  ASSERT_GT(icon.spriteAnimation.size(), 2u);
  // The search stopped in the frame in which the reels did, so the animation is still on its first
  // frame here.
  EXPECT_EQ(shown(cell), icon.spriteAnimation[0]);
  std::vector<const Sprite*> seen{shown(cell)};
  for (double seconds = 0; cell.canAnimate; seconds += World::kFrame) {
    ASSERT_LT(seconds, 5) << "the frames never end";
    world.Step();
    // Only changes are noted, so a frame that stays up for several steps is listed once. The check
    // comes after the step, so the picture shown when canAnimate turns false is noted as well.
    if (shown(cell) != seen.back()) seen.push_back(shown(cell));
  }
  // For frames a, b and c the list has to read a, b, c, a.
  EXPECT_EQ(seen, [&] {
    std::vector<const Sprite*> expected = icon.spriteAnimation;
    expected.push_back(icon.spriteAnimation.front());
    return expected;
  }()) << "each frame once, in order, then the first again";
  EXPECT_FALSE(cell.animating);
}

}  // namespace

namespace {

// The trapdoors hang in sight under the columns: their leaves swing down while the old symbols
// fall out, and are shut again before the new ones come to rest.
TEST(CascadeTest, TheTrapdoorsSwingOpenInSightAndShutBeforeTheDropSettles) {
  World world;
  const Ref<DropZevor> machine = Enter<DropZevor>(world, "DeroDuze");
  while (machine->Busy() || machine->spinning) world.Step();
  const Ref<Object> window = world.game().scenes().FindByName("Window");
  ASSERT_TRUE(window);
  // The position is the middle of the window, so half its size to either side gives the edges: a
  // width of 200 around x = 0 runs from -100 to 100.
  const Rect shown{window->CanvasPosition() - window->size / 2.f,
                   window->CanvasPosition() + window->size / 2.f};
  std::vector<Ref<Object>> leaves;
  for (int c = 0; c < lines::kReels; ++c) {
    for (const char* side : {"Left", "Right"}) {
      const std::string name = "TrapDoor " + std::to_string(c) + " Hatch";
      const Ref<Object> hatch = world.game().scenes().FindByName(name);
      ASSERT_TRUE(hatch) << name;
      leaves.push_back(hatch->Child(side));
      ASSERT_TRUE(leaves.back()) << name << " " << side;
      const Vec2 hinge = leaves.back()->CanvasPosition();
      EXPECT_TRUE(hinge.x > shown.min.x && hinge.x < shown.max.x && hinge.y > shown.min.y &&
                  hinge.y < shown.max.y)
          << name << " hangs out of sight";
    }
  }
  machine->Spin(static_cast<float>(machine->TotalBet()));
  for (int frame = 0; frame < 30; ++frame) world.Step();
  // The absolute value is taken because a leaf may turn either way.
  for (const Ref<Object>& leaf : leaves) EXPECT_GT(std::abs(leaf->rotation), 45);
  while (machine->spinning || machine->generatingSymbols) world.Step();
  for (const Ref<Object>& leaf : leaves) EXPECT_LT(std::abs(leaf->rotation), 1);
}

}  // namespace
