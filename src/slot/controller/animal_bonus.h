#pragma once

#include "core/ledger.h"
#include "engine/widgets/text.h"
#include "slot/controller/controller_feature.h"

namespace QX {

// Twelve games at a total bet of 0 on every line, played by auto-spin. The count starts with the
// first game that wins; each game's win is paid by the reels as usual and summed here for show.
class AnimalBonus : public ControllerFeature {
 public:
  using ControllerFeature::ControllerFeature;

  static constexpr int kGames = 12;

  Ref<Object> BonusResultPanelANimal;  // the start panel
  Ref<Object> Strip;                   // shows the games left and the total while it runs
  Ref<Text> BonusFreeSpinCountAnimal, TotalANimalBonusWInsPass;
  Ref<Text> resultTotal;  // on the result panel
  Ref<Object> PassingBlackCOmmonShader;

  int ANimalBonusFreeSpinCount = kGames;
  double COllectBonusTimeWins = 0;
  double TotalBetTempSave = 0;

  bool running() const { return running_; }
  void FreeBonusSPinSTartFUnc();
  void FreeBonusSPinENDFUnc();
  // An accepted spin is a game, once one has won.
  void OnSpinAccepted();
  void OnSpinEnd(double win);

 private:
  StepSequence FreeBonusSPinENDFUncAfterService();
  void ShowGamesLeft() const;

  bool running_ = false;
  Earning run_;          // the games awarded, from the start to the end
  int linesBefore_ = 1;  // the player's lines, given back at the end
};

}  // namespace QX
