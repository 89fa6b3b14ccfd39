#pragma once

#include <array>
#include <cstdint>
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

// The event that earns a credit: one spin's result, one bonus run's result, one grant's claim, one
// video's reward. The rule that owns the event begins it once, at the ledger, and names it in each
// credit that it earns; a result paid in several shares (a cascade's drops, one multiplier object
// of several) names a step of it for each.
struct Earning {
  enum class Kind { None, Spin, Run, Grant, Video };

  Kind kind = Kind::None;
  std::uint64_t serial = 0;  // from 1, in the order begun in one launch; 0 for none
  int step = 0;

  Earning Step(int share) const { return {kind, serial, share}; }
  explicit operator bool() const { return serial != 0; }
};

// The game's account of itself, at game.Shared<Ledger>(). Each rule reports a credit or a charge
// where it decides the amount, whichever way the coins then reach the store, and names the event
// that earns it; a run of free games reports what it awards and each game that it plays, and a
// result window what it shows. The lab holds all of it against the stored balance and against
// itself. Reporting moves no coin, and no rule reads the ledger.
class Ledger {
 public:
  struct Entry {
    enum class What { Begin, Credit, Award, FreeGame, Forfeit, Announce, Finish };
    What what;
    Earning earning;
    double amount = 0;        // a credit (charges negative), or what a window shows
    std::string_view reason;  // of a credit or a forfeit
    int games = 0;            // awarded
    double stake = 0;         // the total bet that free games are awarded at, or played at; 0: any
    Played feature = Played::Count;
  };

  Earning Begin(Earning::Kind kind) {
    const Earning earning{kind, ++serials_};
    Report({Entry::What::Begin, earning});
    return earning;
  }
  // A grant that a player may have once an installation, named by `grant`: paying that grant again,
  // in this launch or a later one, is paying it twice.
  Earning ClaimOnce(std::string_view grant) {
    const Earning earning{Earning::Kind::Grant, ++serials_};
    Report({.what = Entry::What::Begin, .earning = earning, .reason = grant});
    return earning;
  }
  void Credit(double amount, std::string_view reason, Earning earning) {
    net_ += amount;
    Report({Entry::What::Credit, earning, amount, reason});
  }
  // A charge earns nothing; a bet names its spin.
  void Charge(double amount, std::string_view reason, Earning earning = {}) {
    Credit(-amount, reason, earning);
  }
  // A spin that a machine accepted, charged or free; its result is credited to what it returns.
  Earning CountSpin() {
    ++spins_;
    return Begin(Earning::Kind::Spin);
  }
  // A spin that a bonus game plays by itself on a board of its own, charging nothing.
  void CountBonusSpin() { ++bonusSpins_; }

  // Free games that a run owes the player, each to be played or, where the rules say so, forfeited;
  // at the stake of the spin that won them, where they keep it.
  void Award(Earning run, int games, double stake = 0) {
    Report({.what = Entry::What::Award, .earning = run, .games = games, .stake = stake});
  }
  void PlayFreeGame(Earning run, double stake = 0) {
    Report({.what = Entry::What::FreeGame, .earning = run, .stake = stake});
  }
  void Forfeit(Earning run, std::string_view why) { Report({Entry::What::Forfeit, run, 0, why}); }
  // A result window shows this as what the run paid.
  void Announce(Earning run, double amount) { Report({Entry::What::Announce, run, amount}); }
  // A run within a feature is over: every game it awarded has been played.
  void Ended(Earning run) { Report({.what = Entry::What::Finish, .earning = run}); }
  // The feature, and its run if any, is over.
  void Finished(Played feature, Earning run = {}) {
    ++finished_.at(static_cast<std::size_t>(feature));
    Report({.what = Entry::What::Finish, .earning = run, .feature = feature});
  }

  double net() const { return net_; }
  int spins() const { return spins_; }
  int bonusSpins() const { return bonusSpins_; }
  int finished(Played feature) const { return finished_.at(static_cast<std::size_t>(feature)); }

  // The reason under which both engines report a bet.
  static constexpr std::string_view kBet = "bet";
  std::function<void(const Entry&)> onEntry;

 private:
  void Report(const Entry& entry) const {
    if (onEntry) onEntry(entry);
  }

  double net_ = 0;
  int spins_ = 0;
  std::uint64_t serials_ = 0;
  int bonusSpins_ = 0;
  std::array<int, static_cast<std::size_t>(Played::Count)> finished_{};
};
