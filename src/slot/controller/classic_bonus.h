#pragma once

#include <string>

#include "engine/widgets/text.h"
#include "slot/controller/controller_feature.h"

namespace QX {

// What three bonus symbols start: they show drawn prizes, a fanfare plays, and 7 s later the
// machine's bonus opens, the chip bonus's choice panel or the animal free spins.
class ClassicBonus : public ControllerFeature {
 public:
  using ControllerFeature::ControllerFeature;

  // From the machine's file.
  bool animalMachine = false;        // the animal free spins, in place of the chip bonus
  bool machineBonusMachine = false;  // its overlays make way for the bonus
  std::string music;                 // of the bonus, from the trigger to its end

  Ref<Object> PassBonusFireText;                                 // the banner
  Ref<Object> CommonFlasher2020PAss, BlackoutAnimShder2020Pass;  // flash and blackout

  // The prize that a label's draw of 1 to 23 shows: 0 repeats the one before, and the two
  // jackpots read their counters.
  enum class Prize { Coins, Previous, Minor, Major };
  struct LabelPrize {
    Prize kind;
    int coins;
  };
  static LabelPrize PrizeOf(int draw);

  void ClassyBonusSystemFuncRESET();
  void ClassyBonusSystemFunc();
  // At the end of a spin that showed three bonus symbols. During the animal free spins the new
  // bonus waits for their end.
  void Trigger();
  void ResumeWaiting();
  // The chip bonus ends by clearing "BonusGameNowLive"; a run that it interrupted, such as the
  // gods' free games, gets its flag back.
  void RestoreLive() const;
  // Between three bonus symbols and the opening of their bonus, unless it waits for another.
  bool Opening() const { return IsRunning(&ClassicBonus::BonusMenuCallClassicSystemBonus); }
  // The bonus loop plays this bonus's music.
  void PlayMusic() const;

 private:
  StepSequence BonusMenuCallClassicSystemBonus();
  void HideMachineBonusOverlays() const;
  StepSequence BonusStartSoundFunc();
  StepSequence CommonSHdareBlackoutFlasherAutoHideFunc();

  int TrigBtextInt = 45;  // the prize of the label being written
  int RandmTrigInt = 1;   // the last draw
  bool waiting_ = false;
  int liveBeforeTrigger_ = 0;
};

}  // namespace QX
