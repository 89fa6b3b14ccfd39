/*
 * Checks the pay rules on grids written out as text, with no reels or game behind them. Play
 * parses a grid, sets lines and bet, opens a spin on the result and has the rules evaluate it. The
 * result lives through the whole test, so free spins won in one call are played by the next ones.
 */
#include <gtest/gtest.h>

#include "slot/reels/test_reels.h"

namespace QX {
namespace {

class PayRulesTest : public testing::Test {
 protected:
  void Play(std::string_view rows, int lines = 1) {
    deck = ParseDeck(machine.symbols, rows);
    result.Line = lines;
    result.RealBet = 100;
    result.Spin();
    rules.CheckSpinWin(deck, result);
  }
  // The middle row is the first payline, the only one active by default. The rows above and below
  // are filler.
  void PlayLine(std::string_view middle) { Play(fmt::format("c d c d c {} e f e f e", middle)); }

  MachineFile machine = TestMachine();
  // Declared after machine because members are initialised in that order and the rules are built
  // from its symbols and lines.
  PayRules rules{machine.symbols, machine.lines};
  Deck deck;
  GameResult result;
};

// Exactly two x2 wilds, in the run or beyond it, multiply by 4: a's four pay 40 x bet 100 x 4, and
// b's two 2 x 100 x 4.
TEST_F(PayRulesTest, PaysTheRunFromTheFirstReel) {
  const struct {
    const char* line;
    // The length of the paid run, or 0 when the line wins nothing.
    int matches;
    double win;
  } cases[] = {
      {"a a a b a", 3, 1000},   {"a a b a a", 0, 0},        {"b b a a a", 2, 200},
      {"W W a a b", 4, 4000},   {"W W W W a", 5, 10000},    {"W x2 W x3 W", 0, 0},
      {"W W W S a", 0, 0},      {"B a a a a", 0, 0},        {"S S S c d", 0, 0},
      {"a a a b x2", 3, 2000},  {"a x2 a x2 x2", 5, 40000}, {"a x3 a x2 x2", 5, 30000},
      {"x3 x3 a b b", 3, 3000}, {"a W B2 a a", 0, 0},       {"a x2 x2 a b", 4, 16000},
      {"b b a x2 x2", 2, 800},
  };
  for (const auto& one : cases) {
    PlayLine(one.line);
    EXPECT_EQ(result.SpinWin, one.win) << one.line;
    // A losing spin leaves Wins empty, so its first entry may be read only after that check.
    EXPECT_EQ(result.Wins.empty() ? 0 : result.Wins[0].Matches, one.matches) << one.line;
  }
}

TEST_F(PayRulesTest, PaysOnlyActiveLinesAndInTheirOrder) {
  const char* grid = "a a a c d / c d e f c / b b d e f";
  Play(grid, 2);
  // The top row is the second line: three a's at 10 x 100. The pair of b's in the bottom row needs
  // more lines.
  EXPECT_EQ(result.SpinWin, 1000);
  Play(grid, 9);
  ASSERT_EQ(result.Wins.size(), 3u);
  // Line counts from 0, so the second line is reported as 1.
  EXPECT_EQ(result.Wins[0].Line, 1);
  EXPECT_EQ(result.Wins[1].Line, 2);
  EXPECT_EQ(result.Wins[2].Line, 8);
  // The 1,000 of the a's plus two pairs of b at 200 each.
  EXPECT_EQ(result.SpinWin, 1400);
}

TEST_F(PayRulesTest, AColumnWildCoversItsReelScattersIncluded) {
  Play("c FC c S S / a d a c d / e S e f e");
  EXPECT_EQ(result.SpinWin, 1000);
  // The S under the wild would have been the third in the grid, and the two that are left give no
  // free spins.
  EXPECT_EQ(result.NewFreeSpinCount, 0);
  // The evaluation writes the wilds into the deck it was given.
  EXPECT_EQ(deck, ParseDeck(machine.symbols, "c W c S S / a W a c d / e W e f e"));
}

TEST_F(PayRulesTest, ASeriesGivesExactlyItsSpinsAndRetriggers) {
  PlayLine("S S c d c");
  EXPECT_FALSE(result.InFreeSpin());
  Play("S d c d c / a a a f S / S f e f e");  // its own win is not the series'
  int freeSpins = 0;
  while (result.InFreeSpin()) PlayLine(++freeSpins == 2 ? "S S S S c" : "a a a c d");
  // Three S give 2 spins, and the four S in the second of them add 5.
  EXPECT_EQ(freeSpins, 2 + 5);
  // Six of the seven spins pay 1,000; the retriggering one pays nothing. GameWin adds the 1,000 of
  // the spin that started the series.
  EXPECT_EQ(result.FreeSpinTotalWins, 6000);
  EXPECT_EQ(result.GameWin, 7000);
  PlayLine("c d e f c");
  // The totals of a finished series stay readable until the next paid spin clears them.
  EXPECT_EQ(result.FreeSpinTotalCount, 0);
  EXPECT_EQ(result.FreeSpinCount, 0);
}

}  // namespace
}  // namespace QX
