/*
 * Pins down the machine bonus rules with small tables of inputs and expected answers. The
 * functions under test take plain numbers and need no game, scene or random source.
 */
#include "slot/machine_bonus/run_rules.h"

#include <gtest/gtest.h>

namespace {

using namespace QX::machine_bonus;

TEST(MachineBonusRules, TheWindowCountsByBandAndChipsAreLabelledInThousands) {
  struct Count {
    double target, step;
  };
  // The step depends on the size of the target, from 10 at 150 to 1,121,110 at a hundred million.
  // At 99 it is 0, so a caller cannot count on the step moving the window.
  for (const Count count : {Count{250'000, 11'110}, Count{5'000, 110}, Count{150, 10}, Count{99, 0},
                            Count{100'000'000, 1'121'110}}) {
    EXPECT_EQ(CountIncrement(count.target), count.step) << count.target;
  }
  EXPECT_EQ(ChipLabel(15'000), "15K");
  EXPECT_EQ(ChipLabel(32'500), "32.5K");
  EXPECT_EQ(ChipLabel(145'000), "145K");
}

TEST(MachineBonusRules, TheTempleUncoversMoreTheHigherItsDraw) {
  for (const auto& [draw, cells] : {std::pair{1, 6}, {2, 6}, {3, 9}, {4, 9}, {5, 12}, {6, 13}}) {
    EXPECT_EQ(std::ssize(RevealedEntries(draw)), cells) << draw;
    EXPECT_EQ(RevealAmount(draw), cells * kRevealPerCell) << draw;
  }
  // The order of the entries is part of the rule, not just their number.
  EXPECT_EQ(RevealedEntries(6).front(), 10);
  EXPECT_EQ(RevealedEntries(6).back(), 4);
}

TEST(MachineBonusRules, SomeCellsNeverLockAndTeasersLightByTheirDraw) {
  // Cells are numbered from 1, unlike the teasers below, which start at 0.
  for (int cell = 1; cell <= kCells; ++cell) {
    EXPECT_EQ(Lockable(cell), cell != 11 && cell != 15) << cell;
    // The vault keeps 3 and 7 open in addition to 11 and 15.
    EXPECT_EQ(VaultLockable(cell), Lockable(cell) && cell != 3 && cell != 7) << cell;
  }
  const auto lit = [](int draw) {
    std::string row;
    for (int teaser = 0; teaser < kTeasers; ++teaser) row += TeaserLit(teaser, draw) ? '*' : '.';
    return row;
  };
  // The draws are listed by how many teasers they light, 5, 4, 2, 1 and 0, which is not the order
  // of the draws themselves.
  EXPECT_EQ(lit(1), "*****");
  EXPECT_EQ(lit(3), "***.*");
  EXPECT_EQ(lit(2), "**...");
  EXPECT_EQ(lit(5), "*....");
  EXPECT_EQ(lit(4), ".....");
}

}  // namespace
