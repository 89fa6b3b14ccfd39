/*
 * Advances the stored level points by 100 a call and starts a new level at 5,000. The bar is drawn
 * from the points before the step is added, so it trails the store by one step.
 */
#include "slot/hud/win_filter.h"

#include "core/ad_context.h"
#include "core/kit/qx_audio_manager.h"

namespace QX {
namespace {

constexpr double kStepPoints = 100, kLevelPoints = 5'000;

}  // namespace

void winFilter::OnStart() {
  Fill(store().Get(keys::kLevelUpBarValue));
  ShowLevel();
}

void winFilter::OnFrame() {
  if (passingWinValue->text() != "0") return;
  Hide(BIgWInImgPass, BIgWInImgFlashPass, MegaWInImgPass, JackPotImgback, JackPotImg,
       JackPotImgAmount, JackPotImgFlashLights);
}

void winFilter::LevelUpProgressFUnc() {
  if (expBar->scale == Vec2{1}) return;
  const double points = store().Get(keys::kLevelUpBarValue);
  Fill(points);
  store().Set(keys::kLevelUpBarValue, points + kStepPoints);
  // With 4,900 stored the bar shows 0.98, the store reaches 5,000 and the level rises.
  if (points + kStepPoints >= kLevelPoints) LevelUp();
}

void winFilter::LevelUp() {
  // Restarts at one step rather than 0 while the bar shows empty; the next call draws 0.02. From
  // here 49 calls make the next level.
  store().Set(keys::kLevelUpBarValue, kStepPoints);
  Fill(0);
  // Comes before ShowLevel, which reads the level back from the store.
  store().Add(keys::kLevel, 1);
  ShowLevel();
  NoteAdContext(store(), AdContext::LevelUp);
  QXAudioManager::SoundPlay(game(), Clip::Fanfare);
  Show(levelUpPanel);
}

void winFilter::CloseLevelUpPanel() {
  Hide(levelUpPanel);
  levelUpClosed.Raise();
}

void winFilter::ShowLevel() {
  const std::string level = std::to_string(store().Get(keys::kLevel));
  SetText(LevelMainText, level);
  SetText(LevelTextLevelUp, level);
}

void winFilter::Fill(double points) {
  expBar->scale = {static_cast<float>(points / kLevelPoints), 1};
}

}  // namespace QX
