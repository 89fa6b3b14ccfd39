#pragma once

#include "engine/widgets/text_entry.h"

// The dialog of the social login: it asks for the name that other players will see, while the
// social client waits for one, and says why a name was not taken. It asks for no password.
class NameDialog : public Component {
 public:
  Ref<Object> panel;
  Ref<TextEntry> nameEntry;
  Ref<Text> refusalText;
  Ref<Object> checking;  // shown while a name is being checked

  void SubmitName();
  void CancelNameLogin();

 protected:
  void OnFrame() override;
};
