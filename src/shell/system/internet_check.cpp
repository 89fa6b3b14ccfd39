/*
 * Polls reachability in an endless loop and, once a loss is confirmed at a quiet moment, marks the
 * game offline and loads the offline screen. The reconnect button follows the same polling.
 */
#include "shell/system/internet_check.h"

#include "core/kept.h"
#include "core/keys.h"
#include "core/last_call.h"
#include "core/scene_loader.h"
#include "platform/device_services.h"

void INternetCHeck::OnWake() { KeepInPlaceOfOlder(*this); }

void INternetCHeck::OnStart() {
  game().Shared<LastCall>().on = false;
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
      // Rest can last many frames, so the connection is looked at again. A gate that is already
      // set keeps later rounds from going offline a second time.
      if (!device.IsReachable() && !store().IsSet(keys::kNoCOnnectionGate)) GoOffline();
    }
    SetShown(ReconnectButton, device.IsReachable());
  }
}

// Looks at the end of each frame, so that nothing can start between the look and the scene's end.
StepSequence INternetCHeck::Rest() {
  game().Shared<LastCall>().on = true;
  // At least one full frame passes, even when nothing is busy.
  do {
    co_await NextFrame{};
    co_await EndOfFrame{};
  } while (game().FindBusy());
  game().Shared<LastCall>().on = false;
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
