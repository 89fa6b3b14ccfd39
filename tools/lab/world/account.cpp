#include "lab/world/account.h"

namespace lab {

void Account::Follow(Ledger& ledger) {
  ledger_ = &ledger;
  ledger.onEntry = [this](double amount, std::string_view reason) { Enter(amount, reason); };
}

void Account::Unfollow() {
  pastSpins_ = spins();
  for (std::size_t i = 0; i < pastFinished_.size(); ++i) {
    pastFinished_[i] = finished(static_cast<Played>(i));
  }
  ledger_ = nullptr;
}

int Account::finished(Played feature) const {
  return pastFinished_.at(static_cast<std::size_t>(feature)) +
         (ledger_ ? ledger_->finished(feature) : 0);
}

double Account::Bets() const {
  const auto bets = totals_.find(Ledger::kBet);
  return bets == totals_.end() ? 0 : -bets->second;
}

double Account::Return() const {
  double credits = 0;
  for (const auto& [reason, total] : totals_) {
    if (reason != Ledger::kBet) credits += total;
  }
  return Bets() > 0 ? credits / Bets() : 0;
}

void Account::Enter(double amount, std::string_view reason) {
  if (amount == 0) return;
  expected_ += amount;
  lastEntry_ = {amount, std::string{reason}};
  totals_[lastEntry_.reason] += amount;
  if (reason == Ledger::kBet) lastBet_ = -amount;
}

}  // namespace lab
