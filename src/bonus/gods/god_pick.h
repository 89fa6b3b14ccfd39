#pragma once

#include "engine/scene/behaviour.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace QX {

class IconCHangerScript;

// The screen of eight boxes, what the picked box gives, the hand-off of a god's free games to the
// machine, the way back after them, and the final count of what the gods' multipliers added.
class GodPick : public Feature {
 public:
  explicit GodPick(IconCHangerScript& owner);

  void StartPickScreen() { Restart(&GodPick::BonusGameMenuFUnc); }
  void PickBox(int box);
  void GoToBonusGameNow();
  void LightingEffectReloader();
  void BonusGameResultFinal();
  void testTestTestwin();

  Ref<Image> GodSelectedIcon;
  std::array<Ref<Image>, 8> outcomeImages;  // the picture of each box, once it is opened
  Ref<Text> BonusGMNametxt, BonusGMDescriptiontxt;
  Ref<Text> BonusGMFreeSpinsCount;  // "FREE BONUS GAMES"
  Ref<Text> BonusFinalWinText;
  Ref<Text> visitText;     // which visit of the boxes this is
  Vec2 targetScale{1, 1};  // added to the box-pick object's scale after each pick

  int GameCount = 0;        // the visit of the pick screen in this bonus, 1 to 5
  int BonusSelectGate = 1;  // a box may be picked
  int PassingBonusGameID = 0;
  double BonusGameWinTotal = 0;
  double BonusFinelWinItterator = 0;

 private:
  StepSequence BonusGameMenuFUnc();
  void CountVisit();
  StepSequence BonusGameSelecedFinalANims();
  StepSequence LightingEffectReloaderSLower();
  StepSequence FinelWinTimer();
  void SetBoxFlags(std::string_view flag, bool value);

  IconCHangerScript& gods;
};

}  // namespace QX
