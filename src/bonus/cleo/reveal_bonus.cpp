/*
 * Takes the reveal bonus from its offer to its close. An offer waits until the scene is free and
 * shows the intro; continuing opens a run in the ledger, and each accepted press then settles the
 * play before it and starts the next. When no plays are left, the press pays the total and the
 * result sequence opens its window, whose closing resets the counts. The stored on-flag, playing_
 * and result_ tell these phases apart, and the owed key follows the winnings until they are paid.
 */
#include "bonus/cleo/reveal_bonus.h"

#include <fmt/format.h>

#include <cmath>

#include "bonus/cleo/chip_rules.h"
#include "bonus/cleo/cleo_game.h"
#include "core/balance.h"
#include "core/bonus_flags.h"
#include "core/keys.h"
#include "core/kit/qx_audio_manager.h"
#include "core/ledger.h"
#include "core/number_text.h"

namespace QX {

using namespace reveal_object;

namespace {}  // namespace

RevealBonus::RevealBonus(CleoGame& cleo) : Feature(cleo), cleo_(cleo) {}

const std::array<RevealBonus::Row, RevealBonus::kRows>& RevealBonus::Rows() {
  // Gem numbers index all fifteen gems, three to a row: row 3 has 6 to 8, and lights 7 alone or 6
  // and 7 as its pair. The first number of a row must be at least 3, or that row could never win.
  static constexpr std::array<Row, kRows> kTable{{
      {6, 0, {0, 1}, false, Clip::BonusTrigger},
      {5, 3, {3, 5}, false, Clip::BonusTrigger},
      {7, 7, {6, 7}, true, Clip::BonusTrigger},
      {6, 9, {9, 10}, false, Clip::BonusTrigger},
      {5, 14, {13, 14}, false, Clip::Pop},
  }};
  return kTable;
}

std::int64_t RevealBonus::CountStep(std::int64_t win) {
  // The steps grow with the win to keep the count-up short: 3,000 takes 30 steps of 100, 99,999
  // takes 100 of 1,000, and 1,000,000 takes 10 of 100,000.
  if (win <= 3'000) return 100;
  if (win <= 99'999) return 1'000;
  return win <= 999'999 ? 10'000 : 100'000;
}

bool RevealBonus::on() const { return store().IsSet(keys::kCleoBonusGameON); }

bool RevealBonus::Busy() const {
  // The on-flag alone is not enough: the intro shows before it is set, and the result window stays
  // open after it is cleared.
  return on() || result_ || IsShown(cleo_.AssetsPassingSet[kIntro]);
}

void RevealBonus::FollowOffer() {
  if (!offered_ || on() || result_ || BonusGameRuns(store()) || IsShown(cleo_.InBonusGameGate)) {
    return;
  }
  offered_ = false;
  Show(cleo_.AssetsPassingSet[kIntro]);
}

void RevealBonus::COntinueToCleoGameFUnc() {
  if (on() || result_) return;
  Sound(Clip::MagicTrigger);
  QXAudioManager::SoundPlayMainLoperEnd(game());  // the panel plays the bonus's own music
  store().Set(keys::kCleoBonusGameON, 1);
  Ledger& ledger = game().Shared<Ledger>();
  run_ = ledger.Begin(Earning::Kind::Run);
  ledger.Award(run_, kPlays);
  const auto& set = cleo_.AssetsPassingSet;
  Show(set[kPanel], set[kPlayHint]);
  Hide(set[kWinBanner], Range(set, kIntro, 3));
  SetText(cleo_.TextSetPass[reveal_text::kTitle], fmt::format("{} {}", kPlays, kTitle));
  SetText(cleo_.TextSetPass[reveal_text::kWon], "0");
  store().Set(keys::kBonusGameTotalWin, 0);
  store().Set(keys::kCleoBonusGameCount, kPlays);
  CleoBonusCount = store().Get(keys::kCleoBonusGameCount);
  WinningAmountTotal = WinningAmount = 0;
  Owe();
}

void RevealBonus::Owe() const {
  // EndPlay moves WinningAmount into the total and clears playing_; without this check that win
  // would count twice. With 900 in the total and 300 won in the open play, 1,200 is owed both
  // before and after settling.
  const std::int64_t won = chips::AddCoins(WinningAmountTotal, playing_ ? WinningAmount : 0);
  store().Set(keys::kRevealBonusOwed, static_cast<double>(won));
}

// Bound to the spins that the player presses, once each has been accepted.
void RevealBonus::CleoGameMainFunc() {
  Hide(cleo_.AssetsPassingSet[kPlayHint]);
  if (store().IsSet(keys::kMagicBonusGameOn) || store().IsSet(keys::kBonusGameNowLive) || !on()) {
    return;
  }
  // The ending press has paid the sum; the presses until its window opens play nothing more.
  if (result_) return;
  Settle();  // a press during a play keeps that play's win
  ResetPlay();
  // Presses one to eleven take the count from 11 to 0; the twelfth comes here. Settle has already
  // added the last play's win, so the total is complete.
  if (CleoBonusCount < 1) {
    CleoBonusCount = -1;
    BonusGMWinPassFinalMain =
        balance::Pay(game(), static_cast<double>(WinningAmountTotal), "reveal bonus", run_);
    store().Set(keys::kRevealBonusOwed, 0);
    Show(cleo_.AssetsPassingSet[kCredited], cleo_.BalanceRefreshGate);
    result_ = true;
    Restart(&RevealBonus::FinalWinCalculationAndWindow);
    return;
  }
  const double bet = ParseNumber(cleo_.TextSetPass[reveal_text::kTotalBet]
                                     ? cleo_.TextSetPass[reveal_text::kTotalBet]->text()
                                     : "")
                         .value_or(0);
  // A bet of 5,000 makes each winning row worth 15,000. An unbound or unreadable label gives 0,
  // and the play then wins nothing.
  TotalBetFinalInt = static_cast<std::int64_t>(std::llround(bet)) * kRowPrize;
  --CleoBonusCount;
  game().Shared<Ledger>().PlayFreeGame(run_);
  playing_ = true;
  Restart(&RevealBonus::GemRunnerSLower);
}

void RevealBonus::ResetPlay() {
  const auto& set = cleo_.AssetsPassingSet;
  Hide(set[kWinDressing]);
  SetText(cleo_.TextSetPass[reveal_text::kCount], "");
  TotalBetFinalInt = WinningAmount = Winitteretaor = 0;
  rowsDrawn_ = rowsLit_ = 0;
  TriggerLockId.fill(0);
  Hide(cleo_.CleoIcoSets, Range(set, kLinks, kCredited - kLinks), set[kLastRow]);
}

StepSequence RevealBonus::FinalWinCalculationAndWindow() {
  // The last play's count, cut short, takes its loop with it.
  if (IsRunning(&RevealBonus::WInTextUpdateCalculate)) QXAudioManager::SoundPlayLoperEnd(game());
  Stop(&RevealBonus::WInTextUpdateCalculate);
  Sound(Clip::ReelsTurning);
  co_await Seconds{2};
  store().Set(keys::kBonusGameTotalWin, static_cast<double>(WinningAmountTotal));
  const auto& set = cleo_.AssetsPassingSet;
  Show(set[kResultWindow]);
  SetText(cleo_.TextSetPass[reveal_text::kFinal],
          AmountText(static_cast<double>(WinningAmountTotal)));
  game().Shared<Ledger>().Announce(run_, static_cast<double>(WinningAmountTotal));
  WinningAmountTotal = 0;
  Hide(Range(set, kLinks, 4));
  store().Set(keys::kCleoBonusGameON, 0);
  co_await Seconds{4};
  Sound(Clip::Finale);
}

void RevealBonus::ResultPageCLosePublicFunc() {
  if (!result_) return;
  result_ = false;
  Stop(&RevealBonus::FinalWinCalculationAndWindow);
  Sound(Clip::MachineButton);
  Sound(Clip::Pop);
  const auto& set = cleo_.AssetsPassingSet;
  Hide(set[kResultWindow], set[kPanel]);
  QXAudioManager::SoundPlayMainLoper(game());
  // The result sequence does this when the window opens; a close before that has stopped the
  // sequence, so the flag is cleared here too.
  store().Set(keys::kCleoBonusGameON, 0);
  store().Set(keys::kCleoBonusGameCount, kPlays);
  CleoBonusCount = kPlays;
  WinningAmountTotal = WinningAmount = TotalBetFinalInt = Winitteretaor = 0;
  Hide(cleo_.CleoIcoSets, Range(set, kWinBanner, kCredited - kWinBanner), set[kLastRow],
       set[kIntro + 2], set[kPlayHint]);
  game().Shared<Ledger>().Finished(Played::Reveal, std::exchange(run_, {}));
}

void RevealBonus::Sound(Clip clip) const { QXAudioManager::SoundPlay(game(), clip); }

}  // namespace QX
