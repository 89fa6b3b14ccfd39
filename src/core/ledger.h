#pragma once

#include <array>
#include <functional>
#include <string_view>

// What a player can play to its end.
enum class Played {
  FreeSpins,
  DoubleUp,
  ChipCollect,
  ChipLockin,
  ChipJewel,
  Animal,
  Gods,
  Magic,
  Reveal,
  MachineBonus,
  Multiplier,
  LineFreeSpins,
  LinePick,
  Cascade,
  VipPower,
  Tournament,
  Interstitial,
  Rewarded,
  Count
};

// The game's account of itself, at game.Shared<Ledger>(). Each rule reports a credit or a charge
// where it decides the amount, whichever way the coins then reach the store; the lab holds the sum
// against the stored balance. Reporting moves no coin, and no rule reads the ledger.
class Ledger {
 public:
  void Credit(double amount, std::string_view reason) {
    net_ += amount;
    if (onEntry) onEntry(amount, reason);
  }
  void Charge(double amount, std::string_view reason) { Credit(-amount, reason); }
  // A spin that a machine accepted, charged or free.
  void CountSpin() { ++spins_; }
  void Finished(Played feature) { ++finished_.at(static_cast<std::size_t>(feature)); }

  double net() const { return net_; }
  int spins() const { return spins_; }
  int finished(Played feature) const { return finished_.at(static_cast<std::size_t>(feature)); }

  // The reason under which both engines report a bet.
  static constexpr std::string_view kBet = "bet";
  // Charges come as negative amounts.
  std::function<void(double amount, std::string_view reason)> onEntry;

 private:
  double net_ = 0;
  int spins_ = 0;
  std::array<int, static_cast<std::size_t>(Played::Count)> finished_{};
};
