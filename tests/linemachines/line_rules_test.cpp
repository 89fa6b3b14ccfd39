/*
 * Checks the rules that turn fifteen cells into line wins, awards and symbol draws, by plain calls
 * with no game running. Icons and Middle build the input: pays for five symbols, and a grid whose
 * middle row is the line under test. The table of cases then fixes which symbol a run counts for,
 * how long it is and what it pays under either wild rule.
 */
#include "linemachines/line_rules.h"

#include <gtest/gtest.h>

namespace {

using Type = IconInfo::IconType;
using Row = LineNumbersInfo::slot;

// 0 Normal A, 1 Normal B, 2 Wild, 3 Scatter, 4 Bonus.
constexpr int A = 0, B = 1, W = 2, S = 3, X = 4;

// The four pays belong to runs of two to five, so B is the one symbol here that pays for a pair.
std::vector<IconInfo> Icons() {
  std::vector<IconInfo> icons(5);
  icons[A].pays = {0, 5, 10, 20};
  icons[B].pays = {2, 6, 12, 24};
  icons[W] = {.iconType = Type::Wild, .pays = {0, 50, 100, 500}};
  icons[S].iconType = Type::Scatter;
  icons[X].iconType = Type::Bonus;
  return icons;
}

// The middle row holds the line; every other cell holds something that pays nothing near it.
lines::Faces Middle(std::array<int, 5> symbols) {
  lines::Faces faces;
  faces.fill(S);
  // Cells are numbered down each reel in turn, three to a reel, so reel 2 has cells 6, 7 and 8 and
  // its middle is 1 + 3 * 2 = 7.
  for (int reel = 0; reel < 5; ++reel) faces[1 + 3 * reel] = symbols[reel];
  return faces;
}

constexpr std::array<int, 5> kMiddleCells{1, 4, 7, 10, 13};

TEST(LineRulesTest, ALineTakesItsRowOnEachReel) {
  const LineNumbersInfo line{{Row::Top, Row::Middle, Row::Bottom, Row::Middle, Row::Top}};
  EXPECT_EQ(lines::CellsOf(line), (std::array<int, 5>{0, 4, 8, 10, 12}));
  const IconInfo plain;
  EXPECT_EQ(plain.iconType, Type::Normal);
  for (int run = 1; run <= 5; ++run) EXPECT_EQ(plain.PayFor(run), 0);
}

TEST(LineRulesTest, RunsAndPays) {
  struct Case {
    std::array<int, 5> symbols;
    PayoutOrder order;
    lines::WildRule rule;
    int symbol, run;
    float value;  // at a bet of 2 a line
  };
  using enum lines::WildRule;
  // Leading wilds take the first ordinary symbol after them: W W A A B is a run of four A and pays
  // 10 * 2 = 20. Under StopAtSpecial a scatter or bonus ends the search, so the run stays a single
  // wild. Under PassOverBonus the search goes on behind the bonus but the run still ends there: W
  // X A A A counts as A with a length of 1. With nothing but bonus symbols behind the wild, the
  // result is symbol 0.
  const std::vector<Case> cases{
      {{W, W, A, A, B}, PayoutOrder::fromLeft, StopAtSpecial, A, 4, 20},
      {{W, S, A, A, A}, PayoutOrder::fromLeft, StopAtSpecial, W, 1, 0},
      {{W, W, W, W, W}, PayoutOrder::fromLeft, StopAtSpecial, W, 5, 1000},
      {{A, B, A, A, A}, PayoutOrder::fromLeft, StopAtSpecial, A, 1, 0},
      {{A, A, B, B, B}, PayoutOrder::fromLeft, StopAtSpecial, A, 2, 0},
      {{B, B, A, A, A}, PayoutOrder::fromLeft, StopAtSpecial, B, 2, 4},
      {{B, A, A, A, W}, PayoutOrder::fromRight, StopAtSpecial, A, 4, 20},
      {{W, X, A, A, A}, PayoutOrder::fromLeft, StopAtSpecial, W, 1, 0},
      // Falling symbols pass over a bonus symbol after a leading wild, but stop at a scatter.
      {{W, X, A, A, A}, PayoutOrder::fromLeft, PassOverBonus, A, 1, 0},
      {{W, W, X, A, A}, PayoutOrder::fromLeft, PassOverBonus, A, 2, 0},
      {{W, S, A, A, A}, PayoutOrder::fromLeft, PassOverBonus, W, 1, 0},
      {{W, X, X, X, X}, PayoutOrder::fromLeft, PassOverBonus, A, 1, 0},
      {{W, W, W, W, W}, PayoutOrder::fromLeft, PassOverBonus, W, 5, 1000},
  };
  const std::vector<IconInfo> icons = Icons();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.symbols));
    const auto result =
        lines::EvaluateLine(Middle(c.symbols), icons, kMiddleCells, c.order, c.rule, 2);
    EXPECT_EQ(result.payout.ID, c.symbol);
    EXPECT_EQ(result.payout.amount, c.run);
    EXPECT_EQ(result.value, c.value);
    EXPECT_EQ(result.winner, c.value > 0);
    if (result.winner) {
      // One row number for each cell of the run; 1 is the middle row.
      EXPECT_EQ(result.rows, std::vector<int>(c.run, 1));
    }
  }
}

// A run of three wins by its length alone, while the pair of B in the cases above wins through its
// pay. A winner may therefore have a value of 0.
TEST(LineRulesTest, ARunOfThreeWinsEvenWithoutPay) {
  std::vector<IconInfo> icons = Icons();
  icons[A].pays = {};
  const auto result = lines::EvaluateLine(Middle({A, A, A, B, B}), icons, kMiddleCells,
                                          PayoutOrder::fromLeft, lines::WildRule::StopAtSpecial, 1);
  EXPECT_TRUE(result.winner);
  EXPECT_EQ(result.value, 0);
}

TEST(LineRulesTest, AwardsAndAddOns) {
  EXPECT_EQ(lines::FreeSpinsFor(2), 0);
  EXPECT_EQ(lines::FreeSpinsFor(3), 3);
  EXPECT_EQ(lines::FreeSpinsFor(4), 8);
  EXPECT_EQ(lines::FreeSpinsFor(5), 15);

  EXPECT_EQ(lines::VipAward(500), 40'000);
  EXPECT_EQ(lines::VipAward(900), 80'000);
  // The upper bound of a step belongs to it: 15,000 still gets 600,000 and one more moves to the
  // next award.
  EXPECT_EQ(lines::VipAward(15'000), 600'000);
  EXPECT_EQ(lines::VipAward(15'001), 1'000'000);

  const auto addOn = lines::JackpotFor(15, 8'000, 1);
  ASSERT_TRUE(addOn);
  EXPECT_EQ(addOn->row, 4);
  EXPECT_EQ(addOn->amount, 5'000);
  // At a bet of 15 the add-on starts at exactly 8,000. Below that there is no result, which
  // differs from the unknown level further down: that one gives a result with an amount of 0.
  EXPECT_FALSE(lines::JackpotFor(15, 7'999, 1));
  EXPECT_EQ(lines::JackpotFor(0.5, 1'000, 5)->amount, 250'000);
  EXPECT_EQ(lines::JackpotFor(100, 50'000, 7)->amount, 0) << "an unknown level adds nothing";
  EXPECT_FALSE(lines::JackpotFor(2'000, 1e9, 1)) << "large bets have no add-on";
}

TEST(LineRulesTest, TheDrawFollowsTheFrequencies) {
  std::vector<IconInfo> icons(2);
  icons[1].frequency = IconInfo::Frequency::Rare;  // 2 of 12
  // The first icon keeps the default weight of 10, so the border lies at 10 / 12 = 0.833, between
  // the two middle draws. The last draw, close to 1, must still land inside the list.
  EXPECT_EQ(lines::DrawSymbol(icons, 0), 0);
  EXPECT_EQ(lines::DrawSymbol(icons, 0.83f), 0);
  EXPECT_EQ(lines::DrawSymbol(icons, 0.84f), 1);
  EXPECT_EQ(lines::DrawSymbol(icons, 0.9999f), 1);
}

}  // namespace
