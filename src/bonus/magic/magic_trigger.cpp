/*
 * Draws the chance that lights three icons in turn and reports when the third is lit. A hit raises
 * TriggerID, which LightIcon takes counting from 1 while the asset slots count from 0. The count
 * stays at 3 until Rearm clears it, so Rearm must come before another hit: a fourth would address
 * entry 11, the pick frame.
 */
#include "bonus/magic/magic_trigger.h"

#include "bonus/magic/slow_loder.h"
#include "core/kit/qx_audio_manager.h"
#include "engine/widgets/image.h"
#include "platform/random_source.h"

namespace QX {
namespace {

using namespace magic_asset;
using namespace magic_rules;

constexpr int kLightingDraw = 1;

}  // namespace

MagicTrigger::MagicTrigger(SlowLoder& owner) : Feature(owner), magic(owner) {}

bool MagicTrigger::Draw() {
  TriggerLockId = random().Between(0, kTriggerChances - 1);
  OPenGate = true;
  Hide(magic.MagicBonusGameAssets[kTriggerFlash]);
  if (TriggerLockId != kLightingDraw) return false;
  ++TriggerID;
  Show(magic.MagicBonusGameAssets[kTriggerFlash]);
  return LightIcon(TriggerID);
}

bool MagicTrigger::LightIcon(int icon) {
  if (!OPenGate) return false;
  // Closed at once, so one draw lights one icon at the most; the next Draw opens it again.
  OPenGate = false;
  SetIcon(icon - 1, true);
  Replay(magic.MagicBonusGameAssets[kTriggerIcons + icon - 1]);
  // The third icon returns before the sound, so the clip plays for the first two only.
  if (icon >= kIcons) return true;
  QXAudioManager::SoundPlay(game(), Clip::BonusTrigger);
  return false;
}

void MagicTrigger::GreyIcons() {
  for (int icon = 0; icon < kIcons; ++icon) SetIcon(icon, false);
}

void MagicTrigger::PutAway() {
  GreyIcons();
  ShowIcons(false);
}

void MagicTrigger::Rearm() {
  TriggerID = 0;
  GreyIcons();
  ShowIcons(true);
}

void MagicTrigger::SetIcon(int icon, bool lit) {
  const Ref<Object>& slot = magic.MagicBonusGameAssets[kTriggerIcons + icon];
  if (const Ref<Image> image = slot ? slot->Get<Image>() : Ref<Image>{}) {
    image->SetSprite(lit ? "bonus/magic/TiggerIco" : "bonus/magic/TriggerIcoGray");
  }
}

void MagicTrigger::ShowIcons(bool shown) {
  SetShown(std::span{magic.MagicBonusGameAssets}.subspan(kTriggerIcons, kIcons), shown);
}

}  // namespace QX
