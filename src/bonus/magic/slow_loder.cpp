#include "bonus/magic/slow_loder.h"

#include "core/keys.h"

namespace QX {

void SlowLoder::OnStart() {
  // A bonus left in the middle must not make the next visit's spins free.
  store().Set(keys::kMagicBonusGameOn, 0);
  addons.Start();
  bonus.Start();
}

}  // namespace QX
