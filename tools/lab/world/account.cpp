/*
 * Keeps a second set of books from a ledger's entries and reports money or free games that do not
 * add up. Follow subscribes to a ledger, and each entry then passes through Take, which updates
 * the totals and the record of the event it belongs to, found by serial. The checks compare what
 * an event awarded, played, paid and announced, and hand a mismatch to Find. Records of events
 * last for one launch, while totals and the counts saved by Unfollow carry on over several.
 */
#include "lab/world/account.h"

#include <fmt/format.h>

#include "core/number_text.h"

namespace lab {
namespace {

using What = Ledger::Entry::What;

constexpr double kRounding = 1;  // coins; windows show whole ones

std::string_view KindName(Earning::Kind kind) {
  switch (kind) {
    case Earning::Kind::Spin:
      return "spin";
    case Earning::Kind::Run:
      return "bonus run";
    case Earning::Kind::Grant:
      return "grant";
    case Earning::Kind::Video:
      return "video";
    case Earning::Kind::None:
      break;
  }
  return "nothing";
}

}  // namespace

std::string_view FeatureName(Played feature) {
  static constexpr std::array kNames{
      "free_spins", "double_up", "chip_collect", "chip_lockin",   "chip_jewel",   "animal",
      "gods",       "magic",     "reveal",       "machine_bonus", "multiplier",   "line_free_spins",
      "line_pick",  "cascade",   "vip_power",    "tournament",    "interstitial", "rewarded"};
  // Guards the number of names but not their order, which has to follow the enum. Played::Count
  // itself has no name, and at() throws for it.
  static_assert(kNames.size() == static_cast<std::size_t>(Played::Count));
  return kNames.at(static_cast<std::size_t>(feature));
}

void Account::Follow(Ledger& ledger) {
  ledger_ = &ledger;
  earned_.clear();
  // The ledger keeps a pointer to this account, which must therefore stay at its address for as
  // long as entries arrive.
  ledger.onEntry = [this](const Ledger::Entry& entry) { Take(entry); };
}

void Account::Unfollow() {
  pastSpins_ = spins();
  pastBonusSpins_ = bonusSpins();
  // Has to run while the ledger still exists and before ledger_ is cleared, because finished()
  // adds the two. With 3 from the past and 2 in the ledger it stores 5, and without a ledger
  // finished() then still returns 5.
  for (std::size_t i = 0; i < pastFinished_.size(); ++i) {
    pastFinished_[i] = finished(static_cast<Played>(i));
  }
  ledger_ = nullptr;
  // Free games are not kept across launches: a run cut off by quitting has ended there.
  earned_.clear();
}

void Account::CheckRunsLeft(const std::string& scene) {
  for (const auto& [serial, earned] : earned_) {
    CheckPlayed(earned, fmt::format("when the scene \"{}\" ended", scene));
  }
  ForgetRuns();
}

void Account::ForgetRuns() {
  // Marked, not erased: games still owed are no longer reported, yet a late credit finds its event
  // and is not taken for an unearned one.
  for (auto& [serial, earned] : earned_) earned.forfeited = true;
}

void Account::Take(const Ledger::Entry& entry) {
  if (entry.what == What::Begin) {
    // A new record replaces any other with this serial. A reason given at the beginning makes the
    // event one that may pay a single time.
    earned_[entry.earning.serial] = {.kind = entry.earning.kind, .once = std::string{entry.reason}};
    return;
  }
  if (entry.what == What::Credit) {
    // Entered before it is judged, so the totals also contain a credit that the check rejects.
    // Bets and other debits are not checked further.
    Enter(entry.amount, entry.reason);
    if (entry.amount > 0) CheckCredit(entry);
    return;
  }
  const auto found = earned_.find(entry.earning.serial);
  if (found == earned_.end()) {
    // Games without a known event are a finding; a forfeit, an announcement or a finish without
    // one is passed over.
    if (entry.what == What::Award || entry.what == What::FreeGame) {
      Find("free games were awarded or played for no run", Failure::Kind::GamesLost);
    }
    return;
  }
  Earned& earned = found->second;
  switch (entry.what) {
    case What::Award:
      earned.awarded += entry.games;
      // The first stake that is not zero stands, and later awards to the same event do not change
      // it.
      if (earned.stake == 0) earned.stake = entry.stake;
      break;
    case What::FreeGame:
      ++earned.played;
      CheckStake(earned, entry.stake);
      break;
    case What::Forfeit:
      earned.forfeited = true;
      break;
    case What::Announce:
      earned.announced = entry.amount;
      CheckWindow(earned);
      break;
    case What::Finish:
      // Set before the checks, since their messages quote it. A reason taken from a credit has
      // precedence.
      if (earned.reason.empty() && entry.feature != Played::Count) {
        earned.reason = FeatureName(entry.feature);
      }
      // Must come before the run is marked as forfeited, as CheckPlayed skips such runs.
      CheckPlayed(earned, "when it ended");
      CheckWindow(earned);
      earned.forfeited = true;  // what it left has been found already
      break;
    case What::Begin:
    case What::Credit:
      break;
  }
}

void Account::CheckCredit(const Ledger::Entry& entry) {
  const Earning earning = entry.earning;
  const auto found = earning ? earned_.find(earning.serial) : earned_.end();
  // A serial alone is not enough; the kind has to agree with that of the event as well.
  if (found == earned_.end() || found->second.kind != earning.kind) {
    return Find(fmt::format("a credit of {} for \"{}\" names no event of this launch",
                            PlainText(entry.amount), entry.reason),
                Failure::Kind::Unearned, entry.amount);
  }
  Earned& earned = found->second;
  // A share is a step together with a reason. The same reason at another step, or another reason
  // at the same step, is a new payment; a repeat of both is reported and not added to what was
  // paid.
  if (!earned.shares.emplace(earning.step, std::string{entry.reason}).second) {
    return Find(fmt::format("a second credit of {} for \"{}\", for the same {} (its {} paid {})",
                            PlainText(entry.amount), entry.reason, KindName(earning.kind),
                            earned.reason, PlainText(earned.paid)),
                Failure::Kind::PaidTwice, entry.amount);
  }
  // hadOnce_ is not cleared by Follow, so a repeat after a relaunch is caught too. It also means
  // that such an event can pay one share in all.
  if (!earned.once.empty() && !hadOnce_.insert(earned.once).second) {
    return Find(fmt::format("\"{}\" is paid {} again, though a player has it once", earned.once,
                            PlainText(entry.amount)),
                Failure::Kind::PaidTwice, entry.amount);
  }
  if (earned.reason.empty()) earned.reason = entry.reason;
  earned.paid += entry.amount;
  // Checked again here, because a credit that follows the window changes the sum it has to match.
  CheckWindow(earned);
}

void Account::CheckWindow(const Earned& earned) {
  // Nothing to compare until a window has been announced. With 500 shown, 500.4 paid passes and
  // 501 is reported with a difference of 1.
  if (!earned.announced || std::abs(*earned.announced - earned.paid) < kRounding) return;
  Find(fmt::format("the result window of \"{}\" shows {} but the run paid {}", earned.reason,
                   PlainText(*earned.announced), PlainText(earned.paid)),
       Failure::Kind::WrongWindow, earned.paid - *earned.announced);
}

// A free game at a higher bet than the spin that won it pays what nothing earned.
void Account::CheckStake(const Earned& earned, double stake) {
  // A stake of zero on either side skips the comparison. Otherwise a difference of a coin or more
  // counts in both directions.
  if (earned.stake == 0 || stake == 0 || std::abs(stake - earned.stake) < kRounding) return;
  Find(fmt::format("a free game of a {} awarded at a total bet of {} was played at {}",
                   KindName(earned.kind), PlainText(earned.stake), PlainText(stake)),
       Failure::Kind::Unearned);
}

void Account::CheckPlayed(const Earned& earned, const std::string& when) {
  // Counts a shortfall: 10 awarded and 8 played is a finding, unless the run was forfeited.
  if (earned.forfeited || earned.played >= earned.awarded) return;
  Find(fmt::format("a {} ({}) awarded {} free games and {} were played {}", KindName(earned.kind),
                   earned.reason.empty() ? "nothing paid yet" : earned.reason, earned.awarded,
                   earned.played, when),
       Failure::Kind::GamesLost);
}

void Account::Find(const std::string& what, Failure::Kind kind, double coins) {
  // The first finding is kept, and others are dropped while it is held.
  if (!finding_) finding_.emplace(what, kind, coins);
}

int Account::finished(Played feature) const {
  return pastFinished_.at(static_cast<std::size_t>(feature)) +
         (ledger_ ? ledger_->finished(feature) : 0);
}

double Account::Bets() const {
  const auto bets = totals_.find(Ledger::kBet);
  // Bets are entered as negative amounts, so the sign is turned: two bets of -100 give 200.
  return bets == totals_.end() ? 0 : -bets->second;
}

double Account::Return() const {
  double credits = 0;
  for (const auto& [reason, total] : totals_) {
    // Every total except the bets counts, debits included. Bets of 200 with credits of 150 and 40
    // return 0.95; without a bet the result is 0, which avoids the division.
    if (reason != Ledger::kBet) credits += total;
  }
  return Bets() > 0 ? credits / Bets() : 0;
}

void Account::Enter(double amount, std::string_view reason) {
  // A zero amount leaves the count and the last entry as they were.
  if (amount == 0) return;
  ++entries_;
  expected_ += amount;
  lastEntry_ = {amount, std::string{reason}};
  totals_[lastEntry_.reason] += amount;
  if (reason == Ledger::kBet) lastBet_ = -amount;
}

}  // namespace lab
