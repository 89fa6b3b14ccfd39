/*
 * Picks the jackpot prizes for a total bet, stores them under the three prize keys and shows the
 * matching labels.
 */
#include "slot/controller/jackpot_tiers.h"

#include <algorithm>

#include "core/keys.h"
#include "platform/ranges.h"

namespace QX {

// Bets are compared as text, so the caller must pass plain digits: "9000" selects the default
// tier, while "9,000" would match none.
void JackpotTiers::Select(std::string_view totalBet) {
  const auto among = [totalBet](std::initializer_list<std::string_view> bets) {
    return rng::find(bets, totalBet) != bets.end();
  };
  if (among({"0.9", "9", "5", "4500"})) Apply(kSmall, PrizeSetSmall);
  if (among({"9000", "108000", "162000", "594000"})) Apply(kDefault, PrizeSetDefult);
  if (among({"1134000", "2520000"})) Apply(kHuge, PrizeSetHuge);
}

void JackpotTiers::Apply(const JackpotPrizes& prizes, const Ref<Object>& labels) {
  for (const auto& set : {PrizeSetSmall, PrizeSetDefult, PrizeSetHuge}) {
    SetShown(set, set == labels);
  }
  store().Set(keys::kGrandWInP, prizes.grand);
  store().Set(keys::kMajorWinP, prizes.major);
  store().Set(keys::kMinorWinP, prizes.minor);
}

}  // namespace QX
