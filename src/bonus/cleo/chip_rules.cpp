/*
 * Holds the tables and arithmetic of the chip bonus and draws no numbers itself: callers pass in
 * random draws and jackpot counters and get back kinds, values and saturated sums. The state that
 * changes is in a Board, whose values PayAndDouble doubles in place.
 */
#include "bonus/cleo/chip_rules.h"

#include <algorithm>
#include <limits>

#include "platform/ranges.h"

namespace QX::chips {
namespace {

constexpr std::array<VariantRules, 3> kVariants{{
    {"Free Spins \n Collect Chips", 8, false},
    {"Free Spins \n Lockin Chips", 5, true},
    {"Free Spins \n Jewel Blast", 5, true},
}};

// By the value draw 1 to 10; 0 stands for the Minor counter and -1 for the Major one.
constexpr std::int64_t kMinor = 0, kMajor = -1;
constexpr std::array<std::int64_t, 10> kCash{5'400,  10'500, 16'000, 25'600, 34'000,
                                             48'200, 56'000, 64'000, 86'000, 95'400};
constexpr std::array<std::int64_t, 10> kJewel{5'400,  10'500, 16'000, kMinor, 34'000,
                                              kMajor, kMinor, 64'000, 86'000, kMajor};

}  // namespace

const VariantRules& RulesOf(Variant variant) {
  return kVariants[static_cast<std::size_t>(variant) - 1];
}

Variant VariantOf(int id) {
  return id == 2 || id == 3 ? static_cast<Variant>(id) : Variant::Collect;
}

Kind KindOf(int draw) {
  if (draw == 1) return Kind::Major;
  return draw == 2 || draw == 5 || draw == 9 ? Kind::Normal : Kind::None;
}

ChipValue ValueOf(Variant variant, int draw, std::int64_t minor, std::int64_t major) {
  const auto& table = variant == Variant::Jewel ? kJewel : kCash;
  // The clamp turns a draw outside 1 to 10 into the nearest entry. In Jewel, draw 4 finds the
  // Minor mark and gives the current counter, while the same draw in the other variants gives
  // 25,600.
  const std::int64_t entry = table.at(static_cast<std::size_t>(std::clamp(draw, 1, 10) - 1));
  if (entry == kMinor) return {minor, Jackpot::Minor};
  if (entry == kMajor) return {major, Jackpot::Major};
  return {entry, Jackpot::None};
}

std::string ChipLabel(std::int64_t coins) { return std::to_string(coins / 1'000) + "K"; }

std::int64_t AddCoins(std::int64_t a, std::int64_t b) {
  // Negative amounts count as zero. Two amounts of at most kMostCoins add up to far less than 64
  // bits can hold, so the sum cannot overflow before it is capped.
  return std::min(kMostCoins, std::max<std::int64_t>(a, 0) + std::max<std::int64_t>(b, 0));
}

int Saturated32(std::int64_t coins) {
  return static_cast<int>(std::clamp<std::int64_t>(coins, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

bool Board::Full() const {
  return rng::all_of(shown, [](bool on) { return on; });
}

std::int64_t Board::PayAndDouble(int landed) {
  std::int64_t paid = 0;
  for (int cell = 0; cell < kCells; ++cell) {
    if (cell == landed || !shown[cell]) continue;
    // Paid before doubling: a chip of 16,000 pays 16,000 now and holds 32,000 for the next Major
    // chip.
    paid = AddCoins(paid, value[cell]);
    value[cell] = AddCoins(value[cell], value[cell]);
  }
  return paid;
}

}  // namespace QX::chips
