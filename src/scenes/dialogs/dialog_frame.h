#pragma once

#include "scenes/kit/kit.h"

namespace scenes {

// A panel with its kit dialog component.
template <class T>
struct DialogFrame : ui::DialogParts {
  DialogFrame(ui::Parent parent, std::string name, const ui::DialogOptions& options)
      : DialogParts(ui::Dialog(parent, std::move(name), options)), dialog(root->Add<T>()) {
    root->SetShown(true);
    popup->pops = false;  // it has a pop-in of its own
    dialog->Dialog = panel;
  }

  Ref<T> dialog;
};

}  // namespace scenes
