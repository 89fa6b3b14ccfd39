#pragma once

#include "engine/scene/operation.h"
#include "engine/widgets/text.h"

namespace QX {

// The machine's level bar. It also clears the win banners once the shown win is back at 0.
class winFilter : public Component {
 public:
  Ref<Object> expBar;  // its scale.x is the fill
  Ref<Object> levelUpPanel;
  Ref<Text> LevelMainText, LevelTextLevelUp;
  Ref<Text> passingWinValue;
  Ref<Object> BIgWInImgPass, BIgWInImgFlashPass, MegaWInImgPass;
  Ref<Object> JackPotImgback, JackPotImg, JackPotImgAmount, JackPotImgFlashLights;
  Event<> levelUpClosed;

  // One step toward the next level.
  void LevelUpProgressFUnc();
  void CloseLevelUpPanel();

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  void LevelUp();
  void ShowLevel();
  void Fill(double points);
};

}  // namespace QX
