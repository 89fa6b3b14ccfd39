#include "bonus/magic/slow_loder.h"

#include "core/keys.h"

namespace QX {

void SlowLoder::OnStart() {
  // A bonus left in the middle must not make the next visit's spins free.
  store().Set(keys::kMagicBonusGameOn, 0);
  addons.Start();
  bonus.Start();
}

void SlowLoder::SetIcon(int icon, bool lit) {
  const Ref<Object>& slot = MagicBonusGameAssets[magic_asset::kTriggerIcons + icon];
  if (const Ref<Image> image = slot ? slot->Get<Image>() : Ref<Image>{}) {
    image->SetSprite(lit ? "bonus/magic/TiggerIco" : "bonus/magic/TriggerIcoGray");
  }
}

}  // namespace QX
