#pragma once

#include "engine/widgets/control.h"
#include "slot/dialogs/kit_dialog.h"

namespace QX {

// The music and sound switches, and the way to the kit's lobby.
class UISGOption : public OnePerScene<UISGOption> {
 public:
  Ref<Toggle> uiMusicToggle, uiSoundToggle;  // checked means off

  static void Show(Game& game);

  void MusicToggled(bool off);
  void SoundToggled(bool off);
  void OnButtonMenu();
  void OnButtonContinue() { Click(); }

 private:
  void Switch(int& volume, bool off);
};

}  // namespace QX
