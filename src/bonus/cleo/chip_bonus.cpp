/*
 * Takes the chip bonus through its phases, from the choice to the close, and pays it out. A choice
 * stores the variant's id; after a short wait the start reads it back, resets the counters and
 * hands over to the spins. These raise BonusGameTotalEarn at once, while a separate runner counts
 * the shown total up to it. The result adds any Grand jackpot and makes the one payment, and the
 * close restores the machine and ends the ledger's run.
 */
#include "bonus/cleo/chip_bonus.h"

#include <fmt/format.h>

#include "bonus/cleo/cleo_game.h"
#include "core/balance.h"
#include "core/keys.h"
#include "core/kit/qx_audio_manager.h"
#include "core/ledger.h"
#include "core/number_text.h"

namespace QX {

using namespace chip_object;

namespace {

constexpr float kChoiceShown = 2;  // seconds between the choice and the first spin
constexpr float kBeforeResult = 4;
// The running total takes at least 1,000 a step, and catches up within this many steps.
constexpr std::int64_t kCountStep = 1'000;
constexpr std::int64_t kStepsToCatchUp = 90;

// Indexed by IndexOf, so the order must follow the Variant values 1 to 3; kPlayed below keeps the
// same order.
constexpr std::array<ChipBonus::Art, 3> kArt{{
    {"bonus/chip-major", "bonus/chip-normal", "bonus/tab-collect"},
    {"bonus/chip-major", "bonus/chip-normal", "bonus/tab-lockin"},
    {"bonus/jewel-major", "bonus/jewel-normal", "bonus/tab-jewel"},
}};

constexpr std::array<Played, 3> kPlayed{Played::ChipCollect, Played::ChipLockin, Played::ChipJewel};

std::size_t IndexOf(chips::Variant variant) { return static_cast<std::size_t>(variant) - 1; }

}  // namespace

ChipBonus::ChipBonus(CleoGame& cleo) : Feature(cleo), cleo_(cleo) {}

const ChipBonus::Art& ChipBonus::ArtOf(chips::Variant variant) { return kArt[IndexOf(variant)]; }

void ChipBonus::Choose(chips::Variant variant) {
  // A new choice is still accepted during the wait before the first spin, since Restart begins
  // that wait again; once play starts it is refused.
  if (phase_ == Phase::Playing || phase_ == Phase::Result) return;
  phase_ = Phase::Chosen;
  Hide(cleo_.DoubleWInButtonPack);
  Sound(Clip::MachineButton);
  store().Set(keys::kClassyBonusGameID, static_cast<int>(variant));
  Sound(Clip::Payout);
  SetText(cleo_.BonusTextSet[chip_text::kTitle], chips::RulesOf(variant).title);
  if (const auto tab = cleo_.LightBulbSet[chip_light::kTab]) {
    if (const auto image = tab->Get<Image>()) image->SetSprite(ArtOf(variant).tab);
  }
  Show(cleo_.LightBulbSet[chip_light::kChoiceMark]);
  // Board::Clear leaves the locks alone, so the cells are freed here, once for the whole bonus.
  if (chips::RulesOf(variant).locking) board.FreeAll();
  Restart(&ChipBonus::ClassyBonusStartSlower);
}

StepSequence ChipBonus::ClassyBonusStartSlower() {
  co_await Seconds{kChoiceShown};
  Hide(cleo_.LightBulbSet[chip_light::kChoiceMark], cleo_.LightBulbSet[chip_light::kChoiceGlow]);
  ClassyBonusGameOneCollectChipsFuncStart();
}

void ChipBonus::ClassyBonusGameOneCollectChipsFuncStart() {
  phase_ = Phase::Playing;
  run_ = game().Shared<Ledger>().Begin(Earning::Kind::Run);
  TargetCollectCount = 0;
  BonusGameTotalEarn = CoinRunIterator = 0;
  // The total is zero now, so this clears whatever an earlier bonus left as owed.
  Owe();
  CoinFuncGate = true;
  WinReels = 0;
  GameOverGate = false;
  const auto& set = cleo_.HideObjctsSet;
  Hide(set[kResting]);
  Show(cleo_.ButtonCOverCaseClassy);
  store().Set(keys::kBonusGameTotalWinClassy, 0);
  store().Set(keys::kJackpotWinState, 0);
  Hide(Range(set, kMachineParts, 6), Range(set, kStartHidden, kGrandResult - kStartHidden + 1));
  Show(Range(set, kBonusFrames, 6));
  board.Clear();
  Hide(cleo_.ChipsSet, cleo_.ChipValueTxtSetObj);
  // Set before rules() and locking() are asked, since both depend on it. An id outside 1 to 3
  // plays as Collect.
  ClassyBonusGmIDPass = chips::VariantOf(store().Get(keys::kClassyBonusGameID));
  BonusFreeSpnCount = rules().spins;
  SetText(cleo_.BonusTextSet[chip_text::kCollect], fmt::format("0/{}", chips::kWinTarget));
  ShowTotal(0);
  SetText(cleo_.BonusTextSet[chip_text::kSpinsLeft], std::to_string(BonusFreeSpnCount));
  Sound(Clip::CollectStart);
  AutoSpinOff();
  if (locking()) {
    Hide(set[kBonusFrames], set[kBonusFrames + 1]);
    Show(set[kLockFrame]);
  }
  Restart(&ChipBonus::Spin);
}

void ChipBonus::KickCounter() {
  // The exchange lets only the first call in a spin start the count. Later calls do nothing, as
  // the runner reads the growing total afresh at each step; EndOfSpin opens the gate again.
  if (!std::exchange(CoinFuncGate, false)) return;
  ClassyBonusGameOneBeneCoinsRunnerReload();
}

void ChipBonus::ClassyBonusGameOneBeneCoinsRunnerReload() {
  if (BonusGameTotalEarn > CoinRunIterator) Restart(&ChipBonus::ClassyBonusGameOneBeneCoinsRunner);
}

// Ends on the exact total. A total that has grown by a jackpot is caught up with larger steps.
StepSequence ChipBonus::ClassyBonusGameOneBeneCoinsRunner() {
  while (!GameOverGate && CoinRunIterator < BonusGameTotalEarn) {
    co_await Seconds{0.007};
    // The result may have come during the wait and shown the final total, which an older count
    // must not overwrite.
    if (GameOverGate) co_return;
    const std::int64_t behind = BonusGameTotalEarn - CoinRunIterator;
    // The gap in units of 90,000, rounded up, gives the thousands for this step: 95,400 behind
    // adds 2,000, and 90,000 or less adds 1,000. The min below trims the last step, so a total of
    // 5,400 is reached from 5,000 exactly.
    const std::int64_t steps =
        (behind + kCountStep * kStepsToCatchUp - 1) / (kCountStep * kStepsToCatchUp);
    CoinRunIterator = std::min(BonusGameTotalEarn, CoinRunIterator + steps * kCountStep);
    ShowTotal(CoinRunIterator);
  }
}

void ChipBonus::Owe() const {
  store().Set(keys::kChipBonusOwed, static_cast<double>(BonusGameTotalEarn));
}

void ChipBonus::ShowTotal(std::int64_t coins) const {
  SetText(cleo_.BonusTextSet[chip_text::kTotal], AmountText(static_cast<double>(coins)));
}

StepSequence ChipBonus::ClassyBonusGameOneFInalWinResult() {
  phase_ = Phase::Result;
  QXAudioManager::SoundPlayBonusLoperEnd(game());
  Sound(Clip::StageOpen);
  Sound(Clip::ChipResult);
  co_await Seconds{kBeforeResult};
  store().Set(keys::kBonusGameTotalWinClassy, static_cast<double>(BonusGameTotalEarn));
  // A full Lockin board counts as 70 points and so passes the target of 60; Jewel locks its chips
  // too but gets no such points.
  if (ClassyBonusGmIDPass == chips::Variant::Lockin && board.Full()) {
    TargetCollectCount = chips::kFullBoardPoints;
  }
  const bool grand = TargetCollectCount >= chips::kWinTarget;
  if (grand) {
    store().Set(keys::kJackpotWinState, 1);
    BonusGameTotalEarn = chips::AddCoins(BonusGameTotalEarn, cleo_.ticker.JackpotCoinsNow);
  }
  balance::Pay(game(), static_cast<double>(BonusGameTotalEarn), "chip bonus", run_);
  // Cleared after the payment with no wait between, so that the next launch does not find a paid
  // sum still owed.
  store().Set(keys::kChipBonusOwed, 0);
  Show(cleo_.BalanceRefreshGate);
  AutoSpinOff();
  store().Set(keys::kBonusGameTotalWinClassy, static_cast<double>(BonusGameTotalEarn));
  const std::string total = AmountText(static_cast<double>(BonusGameTotalEarn));
  SetText(cleo_.BonusTextSet[chip_text::kResult], total);
  SetText(cleo_.BonusTextSet[chip_text::kGrandResult], total);
  game().Shared<Ledger>().Announce(run_, static_cast<double>(BonusGameTotalEarn));
  // Ends a runner that is still counting, so the exact total shown next stands.
  GameOverGate = true;
  ShowTotal(BonusGameTotalEarn);
  const auto& set = cleo_.HideObjctsSet;
  Show(set[grand ? kGrandResult : kResult], set[kResting], set[kResultDressing],
       set[kResultDressing + 1]);
  Hide(cleo_.ButtonCOverCaseClassy, set[kLockFrame]);
}

// The reels are covered until here, so that nothing plays behind the result.
void ChipBonus::CompleteCLoseBonusFunc() {
  // The result must have finished first: closing during its wait would give the reels back before
  // the total is paid.
  if (phase_ != Phase::Result || IsRunning(&ChipBonus::ClassyBonusGameOneFInalWinResult)) return;
  phase_ = Phase::Idle;
  Hide(cleo_.SpecialDownBarObj, cleo_.InBonusGameGate);
  store().Set(keys::kBonusGameNowLive, 0);
  const auto& set = cleo_.HideObjctsSet;
  Show(Range(set, kMachineParts, 6), set[kResultDressing], set[kResultDressing + 1], set[kResting]);
  Hide(Range(set, kBonusFrames, 6), cleo_.ReelCovers,
       Range(cleo_.LightBulbSet, chip_light::kReels, chip_light::kChoiceMark), set[kLockFrame],
       cleo_.ChipsSet, cleo_.ButtonCOverCaseClassy, set[kResult], set[kGrandResult]);
  board.Clear();
  // Stored as an int, so a total beyond its range becomes the largest int instead of wrapping.
  store().Set(keys::kBonusWinForLive, chips::Saturated32(BonusGameTotalEarn));
  Show(cleo_.BonusTournmntGate, cleo_.ClosingCelebration);
  GameOverGate = true;
  Stop(&ChipBonus::ClassyBonusGameOneBeneCoinsRunner);
  CoinRunIterator = 0;
  CoinFuncGate = true;
  WinReels = 0;
  AutoSpinOff();
  QXAudioManager::SoundPlayMainLoper(game());
  Show(cleo_.SplashBlinkCommon);
  if (TargetCollectCount >= chips::kWinTarget) Sound(Clip::BonusBanner);
  game().Shared<Ledger>().Finished(kPlayed[IndexOf(ClassyBonusGmIDPass)], std::exchange(run_, {}));
}

void ChipBonus::CloseJackPotPanel() {
  Hide(cleo_.HideObjctsSet[kJackpotPanel]);
  store().Set(keys::kJackpotWinState, 0);
}

void ChipBonus::Sound(Clip clip) const { QXAudioManager::SoundPlay(game(), clip); }

void ChipBonus::AutoSpinOff() const {
  if (cleo_.toggleAutoSpin && cleo_.toggleAutoSpin->isOn()) cleo_.toggleAutoSpin->SetOn(false);
}

}  // namespace QX
