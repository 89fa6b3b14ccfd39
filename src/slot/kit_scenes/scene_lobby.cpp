/*
 * Answers the lobby's buttons and the back key. The choice of machine reaches "SlotGame" through
 * the store, so it is written before that scene is loaded.
 */
#include "slot/kit_scenes/scene_lobby.h"

#include "core/keys.h"
#include "core/kit/qx_audio_manager.h"
#include "core/kit/qx_setting.h"
#include "core/scene_loader.h"
#include "core/startup_writes.h"
#include "platform/device_services.h"
#include "slot/dialogs/uisg_message.h"
#include "slot/dialogs/uisg_option.h"
#include "slot/dialogs/uisg_shop.h"

namespace QX {

void SceneLobby::OnStart() {
  // The scale belongs to the game rather than to this scene, so a value set elsewhere would still
  // apply here.
  game().timeScale = 1;
  QXSetting::Of(game()).Gold.AddUIText(textGold);
}

void SceneLobby::OnFrame() {
  if (!input().backPressed) return;
  UISGMessage::AskToQuit(game(), [this](int result) { MessageQuitResult(result); });
}

void SceneLobby::MessageQuitResult(int value) {
  // Other results leave the game running.
  if (value == UISGMessage::kOk) platform().device.Quit();
}

void SceneLobby::OnButtonShop() {
  Click();
  UISGShop::Show(game());
}

void SceneLobby::OnButtonOption() {
  Click();
  UISGOption::Show(game());
}

void SceneLobby::OnButtonSelected(int /*value*/) {
  // The button's value is ignored: whichever entry is pressed, machine 4 opens with theme 1.
  constexpr int kMachineId = 4, kThemeId = 1;
  Click();
  startup::KitMachineEntry(store(), kMachineId, store().Get(keys::kResentPlydMID));
  store().Set(keys::kGameThemeID, kThemeId);
  game().scenes().Load("SlotGame");
}

void SceneLobby::OnButtonHome() {
  Click();
  DestroyPlayerObjects(game());
  game().scenes().Load("MainMenu");
}

void SceneLobby::Click() const { QXAudioManager::SoundPlay(game(), Clip::DialogButton); }

}  // namespace QX
