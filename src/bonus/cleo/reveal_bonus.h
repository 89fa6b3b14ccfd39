#pragma once

#include <array>
#include <cstdint>

#include "core/kit/clips.h"
#include "core/ledger.h"
#include "engine/scene/behaviour.h"

namespace QX {

class CleoGame;

// Eleven plays, one at each spin that the player presses. A play reveals five rows of three gems;
// a row whose three gems all light pays three times the total bet. The press after the eleventh
// play pays the sum of them all.
class RevealBonus : public Feature {
 public:
  explicit RevealBonus(CleoGame& cleo);

  static constexpr int kPlays = 11, kRows = 5, kRowPrize = 3;  // times the total bet
  static constexpr std::string_view kTitle = "CLEOPATRA BONUS GAMES";
  struct Row {
    int draws;  // a whole number from 1 to this is drawn; 3 wins and 2 lights two gems
    int gem;    // lit alone
    std::array<int, 2> pair;
    bool single;  // the single gem takes "Runb" in place of "Run2"
    Clip sound;
  };
  static const std::array<Row, kRows>& Rows();
  // What the win count-up adds at each step, by the play's win.
  static std::int64_t CountStep(std::int64_t win);

  int CleoBonusCount = kPlays;        // plays left
  std::int64_t TotalBetFinalInt = 0;  // the prize of a row
  std::array<int, kRows> TriggerLockId{};
  std::int64_t WinningAmount = 0, WinningAmountTotal = 0, Winitteretaor = 0;
  double BonusGMWinPassFinalMain = 0;

  bool on() const;
  bool Busy() const;
  // Shows the intro once nothing else runs.
  void Offer() { offered_ = true; }
  void FollowOffer();
  void COntinueToCleoGameFUnc();
  void CleoGameMainFunc();
  void ResultPageCLosePublicFunc();

 private:
  StepSequence GemRunnerSLower();
  void DrawRow(int row);
  void LightRow(int row);
  void Settle();
  void EndPlay();
  void WInTextUpdateCalculateReloader();
  StepSequence WInTextUpdateCalculate();
  StepSequence FinalWinCalculationAndWindow();
  void ResetPlay();
  // Keeps what the plays have won so far where the next launch finds it, should this bonus be cut
  // off: the plays before, and the rows drawn in the one under way.
  void Owe() const;
  void Sound(Clip clip) const;

  CleoGame& cleo_;
  bool offered_ = false;
  int rowsDrawn_ = 0, rowsLit_ = 0;
  bool playing_ = false;  // a play has begun and is not yet settled
  bool result_ = false;   // the sum is paid and its window not yet closed
  Earning run_;           // from the panel until its result window closes
};

}  // namespace QX
