#pragma once

#include <array>
#include <functional>

#include "bonus/gods/god_pick.h"
#include "bonus/gods/god_tables.h"
#include "bonus/gods/god_trigger.h"
#include "engine/scene/operation.h"
#include "engine/widgets/control.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace QX {

// Entries of LongAnimSheetSet.
namespace god_sheet {
enum Index {
  kFurther,   // five, hidden at each spin
  kIdle = 5,  // the gods look over the reels as a spin starts
  kLong = 6,  // the long animation of a scatter, one for each reel
  kCount = 11
};
}  // namespace god_sheet

// Entries of BonusIconSet.
namespace god_icon {
enum Index {
  kScatters,  // reels 1 to 4; these five take the flag "Runb"
  kFifthScatter = 4,
  kBoostSign,
  kGlows,  // reels 1 to 4
  kFifthGlow = 10,
  kCount
};
}  // namespace god_icon

// Entries of BonusGameAssetSets.
namespace god_asset {
enum Index {
  kFirstFlash,  // these three: the lightning's frames
  kSecondFlash,
  kThirdFlash,
  kIntro,
  kBoxScreen,
  kIntroGlow,
  kOutcomePanel = 7,
  kBoxTitle,
  kOutcomeImages,  // eight
  kBoxHint = 17,
  kBoxCounter,  // what the visit may still give; hidden for the end
  kFinalPanel,
  kBonusLayer = 21,
  kIntroSky,
  kIntroBolts,
  kPickBackdrop,
  kFinalExtras,
  kSky,  // the lightning's darkened sky
  kBolts,
  kGodHandOff,
  kCount
};
}  // namespace god_asset

template <std::size_t Count>
using GodObjects = std::array<Ref<Object>, Count>;

// The pick-a-god bonus. At every accepted spin it reveals scatters of its own over the reels; two
// or three of them lead through lightning to a screen of eight boxes, each of which gives a god's
// twelve free games, played on the machine's reels, or the end of the bonus. The machine calls back
// when a run is over, and the boxes come again, until one ends the bonus with a count of what the
// gods' multipliers added.
class IconCHangerScript : public Component {
 public:
  GodTrigger trigger{*this};
  GodPick pick{*this};

  bool switchedOn = false;  // the machine has the bonus

  // Bound by the scene.
  GodObjects<god_sheet::kCount> LongAnimSheetSet;
  GodObjects<god_icon::kCount> BonusIconSet;
  GodObjects<god_asset::kCount> BonusGameAssetSets;
  Ref<Object> FreeSpinGate;  // the machine's free-spin series
  Ref<Toggle> toggleAutoSpin;
  Ref<Object> InBonusGameGate;  // the bonus cover
  Ref<Object> LightningEffectSet;
  Ref<Object> spinHold;       // shown while a trigger waits: a spin press then does nothing
  Ref<Object> runOverMarker;  // the machine's sign that a run is over
  // The machine's own bonuses and free spins, for which a trigger waits: those that need the
  // reels, and those that have covered them for themselves.
  std::function<bool()> reelsTaken, coverTaken;

  Event<> ended;  // the final panel was closed
  Ref<Button> InforButton, MinBetBtn, MaxBeBtn;
  GodObjects<9> PayTableIconSet;  // entry 8 is this bonus's page

  // The hooks of the machine.
  void ClearOnSpinButon() { trigger.ClearOnSpinButon(); }
  void RandomGeneratorReloader() { trigger.RandomGeneratorReloader(); }
  void LightingEffectReloader() { pick.LightingEffectReloader(); }
  void ResetForCleoGame();

  // Bound to controls.
  void SelectBonusGameFunc() { pick.PickBox(1); }
  void SelectBonusGameFuncTwo() { pick.PickBox(2); }
  void SelectBonusGameFuncTree() { pick.PickBox(3); }
  void SelectBonusGameFuncFour() { pick.PickBox(4); }
  void SelectBonusGameFuncFive() { pick.PickBox(5); }
  void SelectBonusGameFuncSix() { pick.PickBox(6); }
  void SelectBonusGameFuncSeven() { pick.PickBox(7); }
  void SelectBonusGameFuncEight() { pick.PickBox(8); }
  void GoToBonusGameNow() { pick.GoToBonusGameNow(); }
  void BonusGameResultFinal() { pick.BonusGameResultFinal(); }
  void testTestTestwin() { pick.testTestTestwin(); }
  void OpenPaytableFunc() { Show(PayTableIconSet[8]); }
  void ClosePaytableFunc() { Hide(PayTableIconSet[8]); }

  // Makes the info and bet buttons usable, or not.
  void EnableButtons(bool enable);
  // The step sequence both features use: the gods' glance, which fades.
  void ShowIdleSheet();

  bool Busy() const override;

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  StepSequence ResetClearAutoCommon();
};

}  // namespace QX
