/*
 * Plays whole spins on a slot machine in a running scene: charging, stopping the reels, paying,
 * splashes, free spins, bonus gates and the payline's drawing. The rig queues grids so that a test
 * knows the outcome in advance, and three listeners record reel stops, spin ends and splashes. A
 * spin goes through two phases that the helpers wait for separately, first InSpin while the reels
 * turn, then InResult while wins are shown.
 */
#include <set>

#include "core/keys.h"
#include "core/ledger.h"
#include "slot/reels/test_reels.h"
#include "support/test_game.h"

namespace QX {
namespace {

// Nine lines at a line bet of 500, as the fixture sets them up.
constexpr double kTotalBet = 9 * 500;

class SlotGameTest : public TestGame {
 protected:
  SlotGameTest() {
    Launch([this](Ref<Object> root) { slot = AddTestReels(root); });
    Frames(1);
    rig = slot->object().Get<ReelRig>();
    slot->LineSet(9);
    slot->Gold = 100'000;
    slot->ReelStopCallback.Add(Listener(slot, [this](int reel) { stops.push_back(reel); }));
    slot->SpinEndCallback.Add(Listener(slot, [this] { OnSpinEnd(); }));
    slot->SplashShowCallback.Add(Listener(slot, [this](int type) { splashes.push_back(type); }));
  }

  void OnSpinEnd() {
    ++spinEnds;
    // Runs at the end of each spin in all of these tests, so no spin may report its end while a
    // reel is still moving.
    for (const auto& reel : slot->Reels) EXPECT_TRUE(reel->Completed());
  }
  void SpinToEnd() {
    ASSERT_EQ(slot->Spin(), SlotReturnCode::Success);
    ASSERT_TRUE(WaitUntil([&] { return !slot->InSpin; }));
  }
  // Closes each splash as it comes up, except the line display, which ends by itself.
  void FinishSplashes() {
    ASSERT_TRUE(WaitUntil([&] {
      if (slot->ShownSplash() != SplashType::Line) slot->EndSplash(slot->ShownSplash());
      return !slot->InResult;
    }));
  }
  // Reads the symbols on the reels back into a deck, to compare it with the one drawn. Row 0 is
  // the bottom of a reel while the text starts at the top, hence the descending loop.
  Deck OnScreen() const {
    std::string rows;
    for (int row = kRows - 1; row >= 0; --row) {
      for (const auto& reel : slot->Reels) rows += reel->Symbols[row]->tag + " ";
    }
    return ParseDeck(slot->Symbols, rows);
  }
  Ledger& ledger() { return game->Shared<Ledger>(); }

  Ref<SlotGame> slot;
  Ref<ReelRig> rig;
  std::vector<int> stops;
  std::vector<int> splashes;
  int spinEnds = 0;
};

TEST_F(SlotGameTest, ChargesStopsReelByReelPaysAndSplashes) {
  rig->ForceFiveInRow();
  slot->Spin();
  // The bet is taken as soon as the spin starts, before any reel has stopped.
  EXPECT_EQ(slot->Gold, 100'000 - kTotalBet);
  EXPECT_EQ(slot->Spin(), SlotReturnCode::InSpin);
  ASSERT_TRUE(WaitUntil([&] { return !splashes.empty(); }));
  EXPECT_EQ(stops, (std::vector{0, 1, 2, 3, 4}));
  // The win is 100 times the line bet of 500. The ledger leaves out the starting gold, so its net
  // is 45,500.
  EXPECT_EQ(slot->Gold, 100'000 - kTotalBet + 50'000);
  EXPECT_EQ(ledger().net(), 50'000 - kTotalBet);

  Wait(10);
  // Ten seconds have not closed this splash; it stays until EndSplash is called.
  ASSERT_EQ(slot->ShownSplash(), SplashType::FiveInRow);
  slot->EndSplash(SplashType::FiveInRow);
  Wait(0.35);
  // The middle symbol belongs to the winning line and has grown, while the one below it keeps its
  // size.
  EXPECT_NEAR(slot->Reels[4]->Symbols[1]->scale.y, 1.2, 0.02);
  EXPECT_EQ(slot->Reels[4]->Symbols[0]->scale.y, 1);
  EXPECT_TRUE(slot->Busy());
  Wait(1);
  EXPECT_TRUE(slot->Spinable());
  EXPECT_FALSE(slot->Busy());
  EXPECT_EQ(slot->lineDisplay.line->color.a, 0);
}

TEST_F(SlotGameTest, LinesAndBetsWrapAround) {
  slot->LineSet(10);
  slot->BetSet(-1);
  // 10 lines wrap to 1, and -1 wraps to the highest bet, so the total is 1 x 280,000.
  EXPECT_EQ(slot->TotalBet, 280'000);
  EXPECT_NE(slot->lineDisplay.Markers[1].image->color, slot->Lines[1].color);
  slot->LineSet(0);
  slot->BetSet(7);
  // 0 lines wrap to 9 and bet 7, past the last one, wraps to the first: 9 x 500.
  EXPECT_EQ(slot->TotalBet, kTotalBet);
  EXPECT_EQ(slot->lineDisplay.Markers[1].image->color, slot->Lines[1].color);
}

TEST_F(SlotGameTest, FreeSpinsWonWithTheLastCoinsArePlayed) {
  slot->Gold = kTotalBet;
  rig->ForceFreeSpins();
  for (int spin = 0; spin < 1 + 2; ++spin) {
    // Forced grids are played in the order they were added. The free-spin grid comes first, and
    // each loss added here is played one spin later.
    rig->ForceLoss();
    EXPECT_TRUE(slot->Spinable());
    SpinToEnd();
    EXPECT_EQ(slot->LastCharge, spin == 0 ? kTotalBet : 0);
    FinishSplashes();
    // Two free spins are still to come after the first spin and one after the second, which keeps
    // the slot busy although the splashes are over.
    EXPECT_EQ(slot->Busy(), spin < 2);
  }
  EXPECT_EQ(splashes, (std::vector{3, 4}));
  EXPECT_EQ(ledger().finished(Played::FreeSpins), 1);
  EXPECT_EQ(slot->Spin(), SlotReturnCode::NoGold);
  // The refused spin is not counted.
  EXPECT_EQ(ledger().spins(), 3);

  store.Set(keys::kMagicBonusGameOn, 2);
  EXPECT_EQ(slot->Spin(), SlotReturnCode::NoGold);
  store.Set(keys::kMagicBonusGameOn, 1);
  // With this key at 1, a spin goes ahead on an empty balance and takes nothing; with 2 it was
  // refused.
  EXPECT_EQ(slot->Spin(), SlotReturnCode::Success);
  EXPECT_EQ(slot->Gold, 0);
}

TEST_F(SlotGameTest, ASpinEndsTheResultDisplayAndALateSplashEndChangesNothing) {
  rig->ForceFiveInRow();
  SpinToEnd();
  // The first win is still being shown here, and the next spin has to cut that short.
  Frames(2);
  rig->ForceLineWin();
  slot->Spin();
  EXPECT_FALSE(slot->InResult);
  ASSERT_TRUE(WaitUntil([&] { return slot->ShownSplash() == SplashType::Line; }));
  // The type passed in is not the one on show, so the call must not end the line display.
  slot->EndSplash(SplashType::FiveInRow);
  EXPECT_EQ(slot->ShownSplash(), SplashType::Line);
}

TEST_F(SlotGameTest, BonusSymbolsAnticipateAndOpenTheGatesUnlessLocked) {
  for (const int locked : {1, 0}) {
    store.Set(keys::kLockAnimalBonusGamesPtre, locked);
    // Three B on the first, second and fourth reel and a B3 on the last. The two kinds are counted
    // under separate keys, as 3 and 1.
    rig->Force("B d c d c / c B e B B3 / e f g f e");
    slot->Spin();
    // The values below are read while the reels are still turning; two of them change again at the
    // end of the spin.
    Wait(0.6);
    EXPECT_EQ(store.Get(keys::kBoostreelCount), 2);
    EXPECT_EQ(slot->Reels[3]->MinimumRotateDistance, 4000);
    EXPECT_EQ(slot->Reels[4]->MinimumRotateDistance, 640);
    EXPECT_EQ(store.Get(keys::kSlamRow[4]), 4);
    EXPECT_EQ(store.Get(keys::kBonusSymbolCountWOnThriple), 1);
    EXPECT_EQ(store.Get(keys::kBonusGameReadyGate), 1 - locked);
    EXPECT_EQ(store.Get(keys::kBonusSymbolCountWOn), locked ? 0 : 3);
    ASSERT_TRUE(WaitUntil([&] { return !slot->InSpin; }));
    EXPECT_EQ(store.Get(keys::kBoostreelCount), 0);
    EXPECT_EQ(store.Get(keys::kSlamRow[4]), 8);
  }
}

// The forced grid anticipates on the third reel, which then outlasts the fifth.
TEST_F(SlotGameTest, AFastStopAtAnyMomentEvaluatesOnceWithEveryReelAtRest) {
  int spins = 0;
  // 63 moments from 0 to 434 frames after the start. The second press follows the first by 0 to 19
  // frames.
  for (int delay = 0; delay < 440; delay += 7) {
    rig->Force("S d B d c / c S B f g / e f B f e");
    // Copied before the spin, which uses the grid up.
    const Deck forced = slot->forcedDecks.back();
    slot->Gold = kTotalBet;
    slot->Spin();
    Frames(delay);
    slot->StopReelsFastFunc();
    Frames(delay % 20);
    slot->StopReelsFastFunc();
    ASSERT_TRUE(WaitUntil([&] { return !slot->InSpin; })) << delay;
    // Compared on every round, so an evaluation that ran twice or not at all is pinned to its
    // delay.
    ASSERT_EQ(spinEnds, ++spins) << delay;
    ASSERT_EQ(OnScreen(), forced) << delay;
  }
}

TEST_F(SlotGameTest, AFastStopDoesNotReachTheNextSpin) {
  rig->ForceLoss();
  slot->Spin();
  ASSERT_TRUE(WaitUntil([&] { return slot->Reels[4]->Completed(); }));
  // The last reel is at rest, but the spin need not be over yet. This press and the one after the
  // end must both be forgotten by the next spin, whose reels stop in their usual order.
  slot->StopReelsFastFunc();
  ASSERT_TRUE(WaitUntil([&] { return !slot->InSpin; }));
  slot->StopReelsFastFunc();
  stops.clear();
  SpinToEnd();
  EXPECT_EQ(stops, (std::vector{0, 1, 2, 3, 4}));
}

TEST_F(SlotGameTest, ReelsShowTheGridAtAnyFrameRateAndCreateNothing) {
  // From 144 frames a second down to 3, where a single step covers a large part of the movement.
  for (const float frame : {1 / 144.f, 1 / 60.f, 1 / 9.f, 1 / 3.f}) {
    for (int spin = 0; spin < 6; ++spin) {
      slot->Gold = kTotalBet;
      slot->Spin();
      // The guard keeps a spin that never ends from hanging the test; it would then be missing
      // from the 24 counted below, 4 rates x 6 spins.
      for (int guard = 0; slot->InSpin && guard < 5000; ++guard) game->Step(frame);
      for (int reel = 0; reel < kReels; ++reel) {
        // Under a column wild the deck holds wilds, and the overlay stands for them on screen, so
        // the symbols of that reel are not compared.
        if (slot->Reels[reel]->SymbolFC) continue;
        EXPECT_TRUE(std::ranges::equal(ColumnOf(OnScreen(), reel), ColumnOf(slot->Deck, reel)));
      }
    }
  }
  EXPECT_EQ(spinEnds, 24);
  EXPECT_FALSE(log.Has("SpawnInstantiate"));
}

TEST_F(SlotGameTest, AColumnWildRestsOverItsReelUntilTheNextSpin) {
  rig->ForceColumnWild();
  SpinToEnd();
  const Ref<Object> overlay = slot->Reels[1]->SymbolFC;
  ASSERT_TRUE(overlay);
  EXPECT_EQ(overlay->position, Vec2(0, 0));
  EXPECT_EQ(slot->Reels[1]->object().children().back().get(), overlay.get());
  rig->ForceLoss();
  SpinToEnd();
  // The Ref still reaches the object after the reel has let go of it, and live() tells that it is
  // gone.
  EXPECT_FALSE(overlay->live());
}

TEST_F(SlotGameTest, OnlyTheGridsSymbolsAreFoundAtRest) {
  for (int spin = 0; spin < 20; ++spin) {
    rig->ForceBonus();
    SpinToEnd();
    // Symbols that the reels keep outside the visible grid must not answer to the tag, or the
    // count would rise above 3.
    ASSERT_EQ(game->scenes().FindAllByTag("B").size(), 3u);
  }
}

TEST_F(SlotGameTest, MarkersTakeEachPlaceOnce) {
  std::set<std::pair<float, float>> places;
  for (const Marker& marker : slot->lineDisplay.Markers) {
    // With one marker for each of the nine lines, two in the same place would leave fewer than
    // nine entries in the set.
    places.emplace(marker.go->position.x, marker.go->position.y);
  }
  const decltype(places) expected{{-515, -44}, {-489, -22}, {-515, 0}, {-489, 22}, {489, -44},
                                  {515, -22},  {489, 0},    {515, 22}, {489, 44}};
  EXPECT_EQ(places, expected);
}

TEST_F(SlotGameTest, ThePaylineHasCapsAndJoints) {
  UILineRenderer& line = *slot->lineDisplay.line;
  line.LineThickness = 10;
  line.Points = {{0, 0}, {0, 100}};
  const auto quads = line.Geometry();
  // Two points make a single segment, yet five quads come out, since caps and joints are quads of
  // their own.
  ASSERT_EQ(quads.size(), 3u + 2u);
  // Half the thickness of 10 puts the corners 5 to either side. The first quad reaches 24 along
  // the line, and the last starts at 76, 24 before its end.
  EXPECT_EQ(quads.front()[2].position, Vec2(-5, 24));
  EXPECT_EQ(quads.back()[0].position, Vec2(5, 76));
  EXPECT_EQ(quads.back()[2].uv, Vec2(1, 1));
}

TEST_F(SlotGameTest, TheStatisticsRunTalliesWinsAndMovesNoCoin) {
  slot->SimulationCount = 500;
  slot->Simulation();
  // The same wins are tallied by symbol and by line, so each table must add up to the whole amount
  // won.
  for (const auto* items : {&slot->resultTest.TestSymbols, &slot->resultTest.TestLines}) {
    double won = 0;
    for (const TestItem& item : *items) won += item.WinGold;
    // Keeps the comparison below from passing as 0 = 0.
    EXPECT_GT(won, 0);
    EXPECT_EQ(won, slot->resultTest.GameWin);
  }
  EXPECT_EQ(ledger().net(), 0);
}

}  // namespace
}  // namespace QX
