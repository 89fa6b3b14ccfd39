/*
 * Builds an invitation around the game's store link and hands it to the device's share sheet, then
 * shows the same text in a panel. The isProcessing flag, held until the game has focus again,
 * keeps a second share from starting.
 */
#include "online/native_share_script.h"

#include <fmt/format.h>

#include "core/ad_context.h"
#include "engine/engine.h"
#include "platform/device_services.h"
#include "platform/settings.h"

std::string NativeShareScript::Invitation(const std::string& appId) {
  return fmt::format(
      "Orvik Zevor New : Join live tournament now!, challenge your friends & worldwide top "
      "players. Win big prizes!  Get Orvik Zevor on Google Play Store. \nCheers!\n\n{}",
      StorePage(appId));
}

void NativeShareScript::ShareText() {
  NoteAdContext(store(), AdContext::ShareSheet);
  if (!isProcessing) Run(ShareTextInAnroid());
  log().Info("No sharing set up for this platform.");
}

StepSequence NativeShareScript::ShareTextInAnroid() {
  isProcessing = true;
  log().Info("No sharing set up for this platformTOOOOOOOOOOOOOOR.");
  const std::string text = Invitation(platform().settings.appId);
  platform().device.ShareText(std::string{kSubject}, text);
  SetText(sharedText, text);
  Show(sharePanel);
  // isFocus can still be true here; the frame gives the sheet time to take it.
  co_await NextFrame{};
  co_await Until([&] { return isFocus; });
  isProcessing = false;
}
