/*
 * Tests how symbols are drawn, from the weighted choice and the Mersenne Twister up to whole
 * grids. The statistics fixture draws 40,000 grids from one random source, lines their cells up in
 * a single sequence, and three tests look in it for wrong frequencies, clustering and dependence.
 * The whole set is run once for each kind of source.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "slot/reels/mt19937.h"
#include "slot/reels/test_reels.h"

namespace QX {
namespace {

TEST(QXChoice, GivesEachIdAsManyValuesAsItsWeight) {
  QXChoice choice;
  choice.Add(4, 7);
  choice.Add(5, 0);
  choice.Add(6, 3);
  // Weights 7, 0 and 3 give id 4 the values 0 to 6, id 5 none and id 6 the values 7 to 9. Values
  // outside 0 to 9 give -1.
  for (const auto& [value, id] : {std::pair{-1, -1}, {0, 4}, {6, 4}, {7, 6}, {9, 6}, {10, -1}}) {
    EXPECT_EQ(choice.Choice(value), id) << value;
  }
}

TEST(MT19937, GivesThePublishedOutputs) {
  MersenneTwister::MT19937 generator;
  for (const std::uint32_t output : {1067595299u, 955945823u, 477289528u, 4107218783u}) {
    EXPECT_EQ(generator.genrand_int32(), output);
  }
  // The fifth output, 4228976476, is -65990820 as a signed number.
  EXPECT_EQ(generator.RandomRange(10, 1009), 820 + 10);
  // RandomRange has used up the fifth output, so 994 more are skipped and the next one is the
  // thousandth.
  for (int skipped = 5; skipped < 999; ++skipped) generator.genrand_int32();
  EXPECT_EQ(generator.genrand_int32(), 3460025646u);
}

// Each test refuses at the 99 % level; the seed is fixed, so a pass is for good.
class DrawStatistics : public testing::TestWithParam<RNGType> {
 protected:
  // The two-sided 99 % bound of the standard normal distribution.
  static constexpr double kNormal99 = 2.576;
  static constexpr int kSpins = 40'000;

  DrawStatistics() {
    SeededRandom random{7};
    DeckDraw draw{symbols, GetParam(), random};
    for (int spin = 0; spin < kSpins; ++spin) {
      const Deck deck = draw.GetDeck();
      cells.insert(cells.end(), deck.begin(), deck.end());
    }
  }
  // The cells in the order drawn, less their mean. All reels of this machine weigh alike.
  std::vector<double> Deviations() const {
    const double mean = std::accumulate(cells.begin(), cells.end(), 0.0) / Count();
    std::vector<double> deviations;
    for (const int cell : cells) deviations.push_back(cell - mean);
    return deviations;
  }
  double Count() const { return static_cast<double>(cells.size()); }

  std::vector<Symbol> symbols = [] {
    std::vector<Symbol> alike = TestMachine().symbols;
    // Giving each reel the weights of the third puts all cells under one distribution. The tests
    // need this to pool the cells, and ChiSquare to take its weights from reel 0 alone.
    for (Symbol& symbol : alike) symbol.frequency.fill(symbol.frequency[2]);
    return alike;
  }();
  std::vector<int> cells;
};

TEST_P(DrawStatistics, ChiSquare) {
  constexpr double kLimitAt14Degrees = 29.141;
  // Fifteen symbols leave 14 degrees of freedom; with another number of symbols the limit above
  // would not apply.
  ASSERT_EQ(symbols.size(), 15u);
  double total = 0;
  for (const Symbol& symbol : symbols) total += DrawWeight(symbol, 0);
  double chiSquare = 0;
  for (int index = 0; index < std::ssize(symbols); ++index) {
    const double expected = Count() * DrawWeight(symbols[index], 0) / total;
    // The cells hold indexes into symbols, so counting an index counts that symbol.
    chiSquare += std::pow(std::ranges::count(cells, index) - expected, 2) / expected;
  }
  EXPECT_LT(chiSquare, kLimitAt14Degrees);
}

TEST_P(DrawStatistics, RunsAboveAndBelowTheMean) {
  const std::vector<double> x = Deviations();
  const double above = std::ranges::count_if(x, [](double value) { return value > 0; });
  double runs = 1;
  // Each change of side adds one run to the first. Too few runs would mean that like values
  // cluster, too many that they alternate.
  for (std::size_t i = 1; i < x.size(); ++i) runs += (x[i] > 0) != (x[i - 1] > 0);
  // Mean and variance of the Wald-Wolfowitz runs test, with n1 cells above the mean, n2 not above
  // it and n in all: 2 x n1 x n2 / n + 1 runs are expected.
  const double expected = 2 * above * (Count() - above) / Count() + 1;
  const double variance = (expected - 1) * (expected - 2) / (Count() - 1);
  EXPECT_LT(std::abs(runs - expected) / std::sqrt(variance), kNormal99);
}

TEST_P(DrawStatistics, SerialCorrelation) {
  const std::vector<double> x = Deviations();
  const double squares = std::inner_product(x.begin(), x.end(), x.begin(), 0.0);
  for (const int lag : {1, kRows, kRows * kReels}) {  // the next cell, reel and spin
    const double products = std::inner_product(x.begin() + lag, x.end(), x.begin(), 0.0);
    // For independent cells the correlation times the square root of their number is close to
    // standard normal, so the same bound serves.
    EXPECT_LT(std::abs(products / squares) * std::sqrt(Count()), kNormal99) << "lag " << lag;
  }
}

INSTANTIATE_TEST_SUITE_P(Sources, DrawStatistics,
                         testing::Values(RNGType::EngineRandom, RNGType::RuntimeRandom,
                                         RNGType::MersenneTwister));

}  // namespace
}  // namespace QX
