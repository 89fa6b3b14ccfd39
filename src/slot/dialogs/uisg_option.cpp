/*
 * Turns music and sound on or off in the saved settings, and asks to leave for the lobby.
 */
#include "slot/dialogs/uisg_option.h"

#include "core/kit/qx_audio_manager.h"
#include "core/kit/qx_setting.h"
#include "slot/dialogs/departure.h"

namespace QX {

void UISGOption::Show(Game& game) {
  UISGOption& options = Open(game);
  options.uiMusicToggle->SetOn(QXSetting::Of(game).MusicVolume == 0);
  options.uiSoundToggle->SetOn(QXSetting::Of(game).SoundVolume == 0);
}

// `volume` refers into the settings themselves, so it must be changed before they are saved.
void UISGOption::Switch(int& volume, bool off) {
  Click();
  volume = off ? 0 : QXSetting::kOn;
  QXSetting::Save(game());
}

void UISGOption::MusicToggled(bool off) {
  Switch(QXSetting::Of(game()).MusicVolume, off);
  if (off) {
    QXAudioManager::MusicStop(game());
  } else if (!QXAudioManager::MusicIsPlaying(game())) {
    QXAudioManager::MusicPlay(game());
  }
}

void UISGOption::SoundToggled(bool off) { Switch(QXSetting::Of(game()).SoundVolume, off); }

void UISGOption::OnButtonMenu() {
  Click();
  // Captures the scene loader, not this dialog, because the call may come only after the reels
  // have stopped.
  Departure::Request(game(), [&scenes = game().scenes()] { scenes.Load("Lobby"); });
}

}  // namespace QX
