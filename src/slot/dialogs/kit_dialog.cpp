#include "slot/dialogs/kit_dialog.h"

#include "core/kit/qx_audio_manager.h"
#include "core/kit/qx_util.h"

namespace QX {
namespace {

// Counted, because a splash may come and go while another dialog stays open.
struct OpenDialogs {
  int count = 0;
};

}  // namespace

int uiState(Game& game) { return game.Shared<OpenDialogs>().count > 0 ? 1 : 0; }

void KitDialog::OnShow() { ++game().Shared<OpenDialogs>().count; }

void KitDialog::OnHide() { --game().Shared<OpenDialogs>().count; }

void KitDialog::Present() {
  object().position = {0, 0};
  object().SetShown(true);
}

void KitDialog::PopIn() {
  if (Dialog) Run(QXUtil::ImageScale(Dialog, Dialog->color, 1, 1.1f, 1, kPopSeconds, 0));
}

void KitDialog::Click() const { QXAudioManager::SoundPlay(game(), Clip::DialogButton); }

}  // namespace QX
