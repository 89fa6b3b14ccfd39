#pragma once

#include "engine/game.h"
#include "engine/widgets/image.h"

namespace QX {

// 1 while a kit dialog is open, else 0.
int uiState(Game& game);

// What the kit's dialogs share. A dialog's object is authored shown and hides itself on waking.
class KitDialog : public Component {
 public:
  Ref<Image> Dialog;  // the main image, which pops in with all that it holds

  void Hide() { object().SetShown(false); }

 protected:
  static constexpr float kPopSeconds = 0.1f;

  void Present();
  void PopIn();
  void Click() const;

  void OnShow() final;
  void OnHide() final;
};

// A scene holds one dialog of each class, at game.Instance<Self>().
template <class Self>
class OnePerScene : public KitDialog {
 public:
  static bool IsOpen(Game& game) { return IsShown(game.Instance<Self>()); }

 protected:
  // Shows the scene's dialog with the pop-in.
  static Self& Open(Game& game) {
    Self& dialog = *game.Instance<Self>();
    dialog.Present();
    dialog.PopIn();
    return dialog;
  }

  void OnWake() override {
    game().template Instance<Self>() = static_cast<Self*>(this);
    KitDialog::Hide();
  }
};

}  // namespace QX
