/*
 * Sets the store's starting values for the pick-a-god bonus and handles what its trigger and pick
 * screen share: the buttons, the gods' sheet and the busy state.
 */
#include "bonus/gods/icon_changer_script.h"

#include "core/keys.h"

namespace QX {

void IconCHangerScript::OnStart() {
  EnableButtons(true);
  Hide(BonusGameAssetSets[god_asset::kBonusLayer]);
  // The machine's controller, which starts first, holds the reels until this write.
  store().Set(keys::kBonusGameNowLive, 0);
  store().Set(keys::kBonusGMFreeSpinsCount, god_rules::kGamesPerRun);
  store().Set(keys::kBonusGameAnimStart, 0);
  store().Set(keys::kBonusGmCount, 0);
}

void IconCHangerScript::OnFrame() { trigger.FollowFreeSpins(); }

void IconCHangerScript::ResetForCleoGame() {
  Hide(std::span{LongAnimSheetSet}.first(god_sheet::kIdle),
       std::span{LongAnimSheetSet}.subspan(god_sheet::kLong), BonusIconSet);
}

void IconCHangerScript::EnableButtons(bool enable) {
  for (const Ref<Button>& button : {InforButton, MinBetBtn, MaxBeBtn}) {
    if (button) button->interactable = enable;
  }
}

void IconCHangerScript::ShowIdleSheet() {
  Show(LongAnimSheetSet[god_sheet::kIdle]);
  Restart(&IconCHangerScript::ResetClearAutoCommon);
}

StepSequence IconCHangerScript::ResetClearAutoCommon() {
  co_await Seconds{1.5};
  Hide(LongAnimSheetSet[god_sheet::kIdle]);
}

// A trigger counts as pending until Lightning has shown the bonus layer, which then takes over, so
// the answer does not drop to false between the two.
bool IconCHangerScript::Busy() const {
  return trigger.pending() || IsShown(BonusGameAssetSets[god_asset::kBonusLayer]);
}

}  // namespace QX
