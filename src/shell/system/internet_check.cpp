#include "shell/system/internet_check.h"

#include "core/kept.h"
#include "core/keys.h"
#include "core/scene_loader.h"
#include "platform/device_services.h"

void INternetCHeck::OnWake() { KeepInPlaceOfOlder(*this); }

void INternetCHeck::OnStart() {
  Hide(ReconnectButton);
  Run(updateCoroutineFor());
}

StepSequence INternetCHeck::updateCoroutineFor() {
  const DeviceServices& device = platform().device;
  for (;;) {
    co_await Seconds{3};
    if (!device.IsReachable()) {
      log().Info("Error. Check internet connection!");
      co_await Rest();
      if (!device.IsReachable() && !store().IsSet(keys::kNoCOnnectionGate)) GoOffline();
    }
    SetShown(ReconnectButton, device.IsReachable());
  }
}

// Looks at the end of each frame: under auto-spin the next one already starts another spin.
StepSequence INternetCHeck::Rest() {
  do {
    co_await NextFrame{};
    co_await EndOfFrame{};
  } while (game().FindBusy());
}

void INternetCHeck::GoOffline() {
  store().Set(keys::kNoCOnnectionGate, 1);
  DestroyPlayerObjects(game());
  if (game().scenes().current() != "BuyCoins") game().scenes().Load("BuyCoins");
}

void INternetCHeck::getbacktoGAmefunc() {
  game().scenes().DestroyEverything();
  game().scenes().Load("PreLoadStarting");
}
