#pragma once

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>

#include "core/ledger.h"
#include "lab/failure.h"

namespace lab {

// As the soak's report names it.
std::string_view FeatureName(Played feature);

// The ledgers of all launches, added up, and held against themselves: each credit must name an
// event begun in its launch, and no share of an event may be credited twice; a run's result window
// must show what the run paid, and a run must not end with free games that it awarded unplayed.
class Account {
 public:
  struct Entry {
    double amount = 0;
    std::string reason;
  };

  // Takes down whatever this launch reports from now on.
  void Follow(Ledger& ledger);
  // Keeps the launch's counts. Entries still arrive while its game is being destroyed.
  void Unfollow();
  // For a balance that did not come about by play: a saved one, or one that a script set.
  void Adjust(double change) { expected_ += change; }
  // Starts the totals afresh; the expected balance stays.
  void ClearTotals() { totals_.clear(); }

  double expected() const { return expected_; }
  int spins() const { return pastSpins_ + (ledger_ ? ledger_->spins() : 0); }
  int bonusSpins() const { return pastBonusSpins_ + (ledger_ ? ledger_->bonusSpins() : 0); }
  int finished(Played feature) const;
  // By reason; charges are negative.
  const std::map<std::string, double, std::less<>>& totals() const { return totals_; }
  double Bets() const;
  // All credits, less the charges that are not bets, over the bets.
  double Return() const;
  double lastBet() const { return lastBet_; }
  const Entry& lastEntry() const { return lastEntry_; }
  // How many credits and charges have been entered, over all launches.
  long entries() const { return entries_; }

  // The first fault that the entries showed since the last call, if any.
  std::optional<Failure> TakeFinding() { return std::exchange(finding_, std::nullopt); }
  // The scene has ended: runs that still owe free games have lost them.
  void CheckRunsLeft(const std::string& scene);
  // The bots jumped to another scene, as no player can: free games owed there are let go.
  void ForgetRuns();

 private:
  struct Earned {
    Earning::Kind kind;
    std::set<std::pair<int, std::string>, std::less<>> shares;  // step and reason, credited
    std::string reason;  // of the first credit, or what ended the run
    std::string once;    // the grant, had once an installation
    double paid = 0;
    int awarded = 0, played = 0;
    double stake = 0;        // of the first award that names one
    bool forfeited = false;  // or ended, or let go: owes nothing more
    std::optional<double> announced;
  };

  void Take(const Ledger::Entry& entry);
  void Enter(double amount, std::string_view reason);
  void CheckCredit(const Ledger::Entry& entry);
  void CheckWindow(const Earned& earned);
  void CheckStake(const Earned& earned, double stake);
  void CheckPlayed(const Earned& earned, const std::string& when);
  void Find(const std::string& what, Failure::Kind kind, double coins = 0);

  Ledger* ledger_ = nullptr;
  double expected_ = 0;
  double lastBet_ = 0;
  Entry lastEntry_;
  std::map<std::string, double, std::less<>> totals_;
  int pastSpins_ = 0;
  long entries_ = 0;
  std::unordered_map<std::uint64_t, Earned> earned_;  // of this launch, by serial
  std::set<std::string, std::less<>> hadOnce_;        // over all launches
  std::optional<Failure> finding_;
  int pastBonusSpins_ = 0;
  std::array<int, static_cast<std::size_t>(Played::Count)> pastFinished_{};
};

}  // namespace lab
