#pragma once

#include "engine/widgets/popup.h"
#include "scenes/kit/controls.h"

namespace ui {

struct DialogOptions {
  Vec2 size{940, 1000};
  std::string title;  // on a ribbon across the top edge, which takes the top 80 units
  std::string icon;   // a sprite that crowns the ribbon, 280 units above the panel: a panel that
                      // would take the crest into the top bar comes down
  Color color = kPanel;
  Color ribbon = kRed;
  bool shown = false;  // true for a dialog whose component must wake, and then hides it
};
struct DialogParts {
  Ref<Object> root;  // show and hide this
  Ref<Popup> popup;
  Ref<Image> panel;
  Ref<Object> body;  // the panel's object: put the contents here
  Ref<Text> title;
};
DialogParts Dialog(Parent parent, std::string name, const DialogOptions& options);

// A hidden pop-up with no panel, for a splash or a screen of its own.
Ref<Popup> BarePopup(Parent parent, std::string name);

// The red cross on a dialog's corner, not yet bound.
Ref<Button> CloseButton(const DialogParts& dialog);
// The cross and the back key, both bound to `operation`.
template <class Function>
Ref<Button> CloseWith(const DialogParts& dialog, const Operation<Function>& operation) {
  Ref<Button> cross = CloseButton(dialog);
  cross->OnPress(operation);
  dialog.popup->back.Add(operation);
  return cross;
}

// A heading on a banner with folded ends, 130 high.
Ref<Text> Ribbon(Parent parent, std::string_view text, Vec2 at, float width, Color color = kRed);

struct LoadingParts {
  Ref<Object> root;  // hidden; an urgent pop-up that fills the screen
  Ref<Slider> bar;
  Ref<Text> caption;
};
LoadingParts LoadingScreen(Parent parent, std::string name);

// The game's name in gold, 900 wide.
Ref<Object> GameLogo(Parent parent, Vec2 at);

// Shows Game::notices, one at a time. The catalog adds one to every scene.
void NoticeBoard(Parent parent);

}  // namespace ui
