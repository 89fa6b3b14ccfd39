#pragma once

#include <array>
#include <map>
#include <string>

#include "core/ledger.h"

namespace lab {

// The ledgers of all launches, added up.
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
  int finished(Played feature) const;
  // By reason; charges are negative.
  const std::map<std::string, double, std::less<>>& totals() const { return totals_; }
  double Bets() const;
  // All credits, less the charges that are not bets, over the bets.
  double Return() const;
  double lastBet() const { return lastBet_; }
  const Entry& lastEntry() const { return lastEntry_; }

 private:
  void Enter(double amount, std::string_view reason);

  Ledger* ledger_ = nullptr;
  double expected_ = 0;
  double lastBet_ = 0;
  Entry lastEntry_;
  std::map<std::string, double, std::less<>> totals_;
  int pastSpins_ = 0;
  std::array<int, static_cast<std::size_t>(Played::Count)> pastFinished_{};
};

}  // namespace lab
