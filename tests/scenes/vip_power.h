#pragma once

#include <algorithm>
#include <string_view>

#include "core/ledger.h"
#include "lab/world/world.h"
#include "linemachines/reels/orvik_zevor.h"
#include "linemachines/vip/vip_main.h"

// The VIP club's bar filled and its power armed, with the coins that the powers have doubled so
// far, as the ledger hears of them. Lives no longer than the world it watches.
class ArmedPower {
 public:
  ArmedPower(lab::World& world, VipMain& vip) {
    vip.slowDownFillImg->SetValue(1);
    vip.PowerON = 1;
    Ledger& ledger = world.game().Shared<Ledger>();
    ledger.onEntry = [this, account = ledger.onEntry](const Ledger::Entry& entry) {
      if (entry.what == Ledger::Entry::What::Credit && entry.reason == "vip power") {
        doubled += entry.amount;
      }
      if (account) account(entry);
    };
  }
  ArmedPower(const ArmedPower&) = delete;
  ArmedPower& operator=(const ArmedPower&) = delete;

  double doubled = 0;
};

// Where the machine's spin button lies on the canvas.
inline Vec2 SpinButtonOf(const OrvikZevor& machine) {
  const auto button = std::ranges::find(machine.buttonInfo, ButtonInfo::FunctionType::Spin,
                                        &ButtonInfo::functionType);
  return button->sprite->object().CanvasPosition();
}
