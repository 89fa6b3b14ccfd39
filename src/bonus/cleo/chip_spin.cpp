// One free spin of the chip bonus, its end, and what each chip earns after it lands.

#include <fmt/format.h>

#include "bonus/cleo/chip_bonus.h"
#include "bonus/cleo/cleo_game.h"
#include "core/keys.h"
#include "core/ledger.h"
#include "platform/random_source.h"

namespace QX {

using chips::Kind;
using namespace chip_object;

namespace {

constexpr std::array<float, chips::kReels> kAfterReel{0.4f, 0.3f, 0.2f, 0.1f, 1};
// At the end of a spin, by the last reel that drew a chip (0 for none).
constexpr std::array<float, chips::kReels + 1> kEndWait{1.2f, 2.6f, 3.5f, 4.0f, 4.3f, 4.6f};
constexpr float kBeforeCollectSpin = 0.7f;

// Seconds from a chip's landing to its benefit, so that one spin's benefits fire in reel order.
struct BenefitDelays {
  std::array<float, chips::kReels> major, normal;
};
constexpr BenefitDelays kCollectDelays{{2.0f, 2.6f, 2.8f, 3.1f, 3.4f},
                                       {2.2f, 2.6f, 2.8f, 3.1f, 3.4f}};
// The reels stop 0, 0.4, 0.7, 0.9 and 1.0 seconds after the first. With these Major delays added,
// the benefits fall at 2.1, 3.0, 3.6, 4.1 and 4.6 seconds, so reel order holds.
constexpr BenefitDelays kLockDelays{{2.1f, 2.6f, 2.9f, 3.2f, 3.6f}, {2.2f, 2.6f, 2.8f, 3.1f, 3.4f}};

// A chase lasts 3 x (5 x 0.11 + 0.1) = 1.95 seconds. In the locking variants the next spin starts
// beside it and can light a reel's lamp after 2 seconds, so a longer chase would put out lamps
// that mark new chips.
constexpr int kLightChase = 3;  // sweeps
constexpr float kLampHeld = 0.11f, kBetweenSweeps = 0.1f;

}  // namespace

// Plays one spin and hands over to EndOfSpin, which starts the next one or the result. The count
// drops before the reels stop, so eight spins without extras show 7 during the first and 0 during
// the last.
StepSequence ChipBonus::Spin() {
  const Ref<Object>& frame = cleo_.HideObjctsSet[kSpinFrame];
  Hide(frame);
  co_await Seconds{1};
  Show(frame);
  game().Shared<Ledger>().CountBonusSpin();
  if (--BonusFreeSpnCount >= 0) {
    SetText(cleo_.BonusTextSet[chip_text::kSpinsLeft], std::to_string(BonusFreeSpnCount));
  }
  Show(cleo_.ReelCovers);
  Hide(Range(cleo_.LightBulbSet, chip_light::kReels, chip_light::kChoiceMark));
  co_await Seconds{1};
  for (int reel = 1; reel <= chips::kReels; ++reel) {
    StopReel(reel);
    co_await Seconds{kAfterReel[reel - 1]};
  }
  Restart(&ChipBonus::EndOfSpin);
}

void ChipBonus::StopReel(int reel) {
  Hide(cleo_.ReelCovers[reel - 1]);
  const int row = random().Between(1, chips::kRows);
  const Kind kind = chips::KindOf(random().Between(0, 9));
  const int draw = random().Between(1, 10);
  // All three draws come before this return, so a reel uses as many random draws without a chip as
  // with one.
  if (kind == Kind::None) return;
  const JackpotTicker& ticker = cleo_.ticker;
  const chips::ChipValue value =
      chips::ValueOf(ClassyBonusGmIDPass, draw, ticker.MinorCoinsNow, ticker.MajorCoinsNow);
  Sound(Clip::WinStage);
  Show(cleo_.LightBulbSet[chip_light::kReels + reel - 1]);
  // Set before the lock test, so even a chip lost on a locked cell lengthens the wait at the end
  // of the spin.
  WinReels = reel;
  const int cell = chips::CellOf(reel, row);
  if (locking()) {
    if (!board.free[cell]) return;  // the chip is lost on a locked cell
    board.free[cell] = false;
  }
  ChipIdPass[reel - 1] = cell;
  board.value[cell] = value.coins;
  Place(reel, cell, kind, value);
}

void ChipBonus::Place(int reel, int cell, Kind kind, const chips::ChipValue& value) {
  const Art& art = ArtOf(ClassyBonusGmIDPass);
  if (const auto& picture = cleo_.ChipPictures[cell]) {
    picture->SetSprite(kind == Kind::Major ? art.major : art.normal);
  }
  std::string label = chips::ChipLabel(value.coins);
  if (value.jackpot == chips::Jackpot::Minor) label = "MINOR";
  if (value.jackpot == chips::Jackpot::Major) label = "MAJOR";
  SetText(cleo_.ChipValueTxtSet[cell], label);
  Show(cleo_.ChipsSet[cell]);
  board.shown[cell] = true;
  BonusGameTotalEarn = chips::AddCoins(BonusGameTotalEarn, value.coins);
  Owe();
  Run(Benefit(kind, reel, ++benefitGeneration_[reel - 1]));
}

StepSequence ChipBonus::EndOfSpin() {
  Sound(Clip::ChipReload);
  // Long enough for the benefits to come first: a Major on reel 5 acts at most 3.6 seconds after
  // landing, and this wait ends 1 + 4.6 = 5.6 seconds after it. An extra spin won on the last spin
  // is therefore counted before the test for zero below.
  co_await Seconds{kEndWait[WinReels]};
  ClassyBonusGameOneBeneCoinsRunnerReload();  // the shown total catches up with every spin
  if (locking()) Hide(cleo_.ChipValueTxtSetObj);
  if (BonusFreeSpnCount <= 0) {
    Restart(&ChipBonus::ClassyBonusGameOneFInalWinResult);
    co_return;
  }
  Sound(Clip::CollectStart);
  Show(cleo_.ReelCovers);
  Restart(&ChipBonus::LightBulbLineFunc);
  // Only Collect Chips empties the board between spins; the locking variants keep their chips, and
  // a later Major pays and doubles them.
  if (!locking()) {
    SetFlag(cleo_.HideObjctsSet[kSpinFrame], "ExitGate", true);
    co_await Seconds{kBeforeCollectSpin};
    board.Clear();
    Hide(cleo_.ChipsSet);
  }
  CoinFuncGate = true;
  // Without this reset, a next spin with no chips would wait as long as this one.
  WinReels = 0;
  Restart(&ChipBonus::Spin);
}

StepSequence ChipBonus::Benefit(Kind kind, int reel, int generation) {
  const BenefitDelays& delays = locking() ? kLockDelays : kCollectDelays;
  co_await Seconds{(kind == Kind::Major ? delays.major : delays.normal)[reel - 1]};
  // A newer chip on this reel has overwritten ChipIdPass, so the older benefit would act on the
  // wrong cell. After the result, nothing may be added to a total already paid.
  if (generation != benefitGeneration_[reel - 1] || GameOverGate) co_return;
  const int landed = ChipIdPass[reel - 1];
  const bool jewel = ClassyBonusGmIDPass == chips::Variant::Jewel;
  if (kind == Kind::Normal) {
    KickCounter();
    AddCollectPoint();
    Sound(Clip::ChipBenefit);
    FlashChip(landed, jewel ? "NormalBGateDio" : "NormalBGate", 2);
    co_return;
  }
  // In the locking variants a Major chip gives no collect point, and it starts the count only
  // after the doubling below.
  if (!locking()) {
    KickCounter();
    AddCollectPoint();
  }
  AddExtraSpin();
  Sound(Clip::ChipBenefit);
  Sound(Clip::PickBox);
  FlashChip(landed, jewel ? "MajorBGateDio" : "MajorBGate", 3);
  Show(cleo_.HideObjctsSet[kMajorFlash]);
  Replay(cleo_.HideObjctsSet[kMajorFlash]);
  if (!locking()) co_return;
  // With chips of 16,000 and 5,400 beside the landed one, the total gains 21,400 and they then
  // hold 32,000 and 10,800.
  BonusGameTotalEarn = chips::AddCoins(BonusGameTotalEarn, board.PayAndDouble(landed));
  Owe();
  for (int cell = 0; cell < chips::kCells; ++cell) {
    if (cell == landed || !board.shown[cell]) continue;
    SetText(cleo_.ChipValueTxtSet[cell], chips::ChipLabel(board.value[cell]));
    Show(cleo_.ChipValueTxtSetObj[cell]);
  }
  KickCounter();
}

void ChipBonus::AddCollectPoint() {
  ++TargetCollectCount;
  SetText(cleo_.BonusTextSet[chip_text::kCollect],
          fmt::format("{}/{}", TargetCollectCount, chips::kWinTarget));
}

void ChipBonus::AddExtraSpin() {
  ++BonusFreeSpnCount;
  SetText(cleo_.BonusTextSet[chip_text::kSpinsLeft], std::to_string(BonusFreeSpnCount));
}

// Plays the chip's own animation and restarts `lights` of the three flash lights.
void ChipBonus::FlashChip(int cell, std::string_view flag, int lights) {
  if (!board.shown[cell]) return;
  SetFlag(cleo_.ChipsSet[cell], flag, true);
  const auto flashes = Range(cleo_.LightBulbSet, chip_light::kFlashes, lights);
  Hide(flashes);
  Show(flashes);
}

StepSequence ChipBonus::LightBulbLineFunc() {
  const auto lamps = Range(cleo_.LightBulbSet, chip_light::kReels, chips::kReels);
  for (int sweep = 0; sweep < kLightChase; ++sweep) {
    for (const Ref<Object>& lamp : lamps) {
      // Puts out the lamp before it, so that one lamp at a time is lit.
      Hide(lamps);
      Show(lamp);
      co_await Seconds{kLampHeld};
    }
    Hide(lamps);
    co_await Seconds{kBetweenSweeps};
  }
}

}  // namespace QX
