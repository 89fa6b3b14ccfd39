#pragma once

#include <array>

#include "bonus/cleo/chip_rules.h"
#include "core/kit/clips.h"
#include "core/ledger.h"
#include "engine/scene/behaviour.h"

namespace QX {

class CleoGame;

// The chip bonus: from the choice of its variant, through its free spins of chips (chip_spin.cpp)
// and their benefits, to the result that pays the total and the close that gives the reels back.
class ChipBonus : public Feature {
 public:
  explicit ChipBonus(CleoGame& cleo);

  // The pictures of each variant's chips and of its tab.
  struct Art {
    std::string_view major, normal, tab;
  };
  static const Art& ArtOf(chips::Variant variant);

  chips::Variant ClassyBonusGmIDPass = chips::Variant::Collect;
  int BonusFreeSpnCount = 8;  // spins left
  int TargetCollectCount = 0;
  std::int64_t BonusGameTotalEarn = 0;
  std::int64_t CoinRunIterator = 0;  // the running total as shown
  bool CoinFuncGate = true;          // the running total may be started in this spin
  int WinReels = 0;                  // the last reel, 1 to 5, that drew a chip in this spin
  bool GameOverGate = false;
  chips::Board board;
  std::array<int, chips::kReels> ChipIdPass{};  // the cell of each reel's last chip

  // From the choice until the close.
  bool running() const { return phase_ != Phase::Idle; }

  void Choose(chips::Variant variant);
  void ClassyBonusGameOneCollectChipsFuncStart();
  void ClassyBonusGameOneBeneCoinsRunFirstCall() { KickCounter(); }
  void CompleteCLoseBonusFunc();
  void CloseJackPotPanel();

 private:
  const chips::VariantRules& rules() const { return chips::RulesOf(ClassyBonusGmIDPass); }
  bool locking() const { return rules().locking; }
  void Sound(Clip clip) const;
  void AutoSpinOff() const;

  StepSequence ClassyBonusStartSlower();
  StepSequence ClassyBonusGameOneFInalWinResult();

  // The running total.
  void KickCounter();
  void ClassyBonusGameOneBeneCoinsRunnerReload();
  StepSequence ClassyBonusGameOneBeneCoinsRunner();
  void ShowTotal(std::int64_t coins) const;
  // Keeps the total won so far where the next launch finds it, should this bonus be cut off.
  void Owe() const;

  // One spin, its end and what its chips earn (chip_spin.cpp).
  StepSequence Spin();
  void StopReel(int reel);
  void Place(int reel, int cell, chips::Kind kind, const chips::ChipValue& value);
  StepSequence EndOfSpin();
  StepSequence Benefit(chips::Kind kind, int reel, int generation);
  void AddCollectPoint();
  void AddExtraSpin();
  void FlashChip(int cell, std::string_view flag, int lights);
  StepSequence LightBulbLineFunc();

  enum class Phase { Idle, Chosen, Playing, Result };

  CleoGame& cleo_;
  Phase phase_ = Phase::Idle;
  Earning run_;                                         // from the first chip spin until the close
  std::array<int, chips::kReels> benefitGeneration_{};  // a newer benefit of a reel ends the older
};

}  // namespace QX
