/*
 * Runs the three jackpot counters of a machine scene. Seed picks the starting amounts from a table
 * by machine id, then JackpotFuncReloader starts a sequence that waits, grows the counters,
 * publishes them and starts itself again. Seed has to come first, or the ticks would grow the
 * amounts already held.
 */
#include "bonus/cleo/jackpot_ticker.h"

#include <algorithm>
#include <array>

#include "bonus/cleo/chip_rules.h"
#include "bonus/cleo/cleo_game.h"
#include "core/keys.h"
#include "core/number_text.h"
#include "platform/ranges.h"

namespace QX {
namespace {

constexpr std::array<JackpotTicker::Seeds, 8> kSeeds{{
    {14, 120'340'520, 3'459'412, 126'872},
    {15, 35'426'946, 862'341, 102'872},
    {16, 86'211'534, 1'256'128, 115'872},
    {17, 182'452'863, 5'459'412, 136'872},
    {18, 350'257'921, 9'653'438, 358'756},
    {19, 250'257'921, 7'653'438, 158'756},
    {20, 850'257'921, 51'653'438, 788'756},
    {21, 550'257'921, 11'653'438, 488'756},
}};

}  // namespace

JackpotTicker::JackpotTicker(CleoGame& cleo) : Feature(cleo), cleo_(cleo) {}

const JackpotTicker::Seeds& JackpotTicker::SeedsOf(int machineId) {
  // A machine without a row gets kDefault: id 14 starts its Grand at 120,340,520, id 4 at
  // 12,652,387.
  const auto row = rng::find(kSeeds, machineId, &Seeds::id);
  return row == kSeeds.end() ? kDefault : *row;
}

void JackpotTicker::Seed() {
  JackpotmachineID = store().Get(keys::kJackpotMachnId);
  const Seeds& seeds = SeedsOf(JackpotmachineID);
  JackpotCoinsNow = seeds.grand;
  MajorCoinsNow = seeds.major;
  MinorCoinsNow = seeds.minor;
  // Only the labels are set here; the three keys keep their former values until Publish runs at
  // that tick.
  ShowLabels();  // until the first tick
}

void JackpotTicker::JackpotFuncReloader() { Restart(&JackpotTicker::JackpotRunFunction); }

StepSequence JackpotTicker::JackpotRunFunction() {
  co_await Seconds{kTick};
  for (std::int64_t* counter : {&JackpotCoinsNow, &MajorCoinsNow, &MinorCoinsNow}) {
    *counter = chips::AddCoins(*counter, kGrowth);
  }
  Publish();
  JackpotFuncReloader();
}

void JackpotTicker::Publish() const {
  ShowLabels();
  // The counters and labels keep the 64-bit amount; only the stored copies are narrowed to 32
  // bits.
  store().Set(keys::kJackpotCoinsCount, chips::Saturated32(JackpotCoinsNow));
  store().Set(keys::kMajorCoinsCount, chips::Saturated32(MajorCoinsNow));
  store().Set(keys::kMinorCoinsCount, chips::Saturated32(MinorCoinsNow));
}

void JackpotTicker::ShowLabels() const {
  SetText(cleo_.JackpotAmountTxt, AmountText(static_cast<double>(JackpotCoinsNow)));
  SetText(cleo_.MajorAmountTxt, AmountText(static_cast<double>(MajorCoinsNow)));
  SetText(cleo_.MinorAmountTxt, AmountText(static_cast<double>(MinorCoinsNow)));
}

}  // namespace QX
