#pragma once

#include <array>

#include "core/ledger.h"
#include "engine/widgets/text.h"
#include "slot/controller/controller_feature.h"

namespace QX {

class IconCHangerScript;

// The gods' free games on the machine's own reels. The pick-a-god bonus hands over a god and twelve
// games; the run falls into stages, each opened by a 17 s show of the god, who then sets the win
// multiplier of the stage and presses spin. Every win of the run is paid spin by spin with the
// multiplier's extra on top; when the games are used up the bonus takes over again.
class GodsRun : public ControllerFeature {
 public:
  using ControllerFeature::ControllerFeature;

  static constexpr double kShowSeconds = 17;

  // The four gods' shows over the reels: Zeus, Poseidon, Athena, Hades.
  std::array<Ref<Object>, 4> godShows;
  Ref<Text> BonusRewardText, BonusMultiTextTwo;  // "X3"
  Ref<Text> BonusGMFreeSpinText;                 // the games left
  Ref<IconCHangerScript> IConChangerPack;

  int PassingBonusGameID = 0;  // the god of the run: 1 Zeus, 2 Poseidon, 3 Athena, 4 and 5 Hades
  int PassingBonsGameLiveGate = 0;  // this press opens a stage
  int BonusGameLiveNowActive = 0;
  int PassingRandomWildIco = 0;  // wild icons that the god shows

  // From a pick-a-god trigger to the close of its final panel.
  bool BonusRuns() const;
  // At every press; true when it opened a stage and must start no spin.
  bool OnPress();
  // From a stage's opening to the press with which the god ends its show: no other press counts.
  bool StageOpens() const { return stageOpens_ && IsRunning(&GodsRun::SlowerSpinStart); }
  // After the engine accepted a spin.
  void OnSpinAccepted();
  // At spin end, before the win is paid.
  void OnSpinEnd();
  void DressWin();
  // Once spin end has finished.
  void AfterSpinEnd();

 private:
  void OpenStage();
  StepSequence SlowerSpinStart();
  StepSequence DraggonANimCLose();
  StepSequence BonusSpinextHideAnimSlower();
  StepSequence BonusWintextHideAnimSlower();
  void SetMultiplier(int multiplier);
  bool ShowsWilds() const;
  void SetLowLight(bool on);

  bool runEnded_ = false;
  bool stageOpens_ = false;
  Earning round_;  // a god's twelve games, from the first show to the last game's end
};

}  // namespace QX
