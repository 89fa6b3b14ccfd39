#pragma once

#include "engine/widgets/control.h"
#include "engine/widgets/text.h"

// Shares an invitation through the device's share sheet, one at a time. A desktop has no sheet:
// the text goes to the clipboard, and the panel shows it.
class NativeShareScript : public Component {
 public:
  static constexpr std::string_view kSubject =
      "Orvik Zevor New : Join Live Tournament & Challenge Friends!";
  static constexpr std::string_view kChooserTitle = "Invite Your Freinds!";

  Ref<Button> shareButton;
  Ref<Object> sharePanel;  // shows the text that was shared
  Ref<Text> sharedText;
  bool isFocus = true;
  bool isProcessing = false;

  void ShareText();
  void CloseShareSheet() { Hide(sharePanel); }

  // With the address of the game's page in the store.
  static std::string Invitation(const std::string& appId);
  static std::string StorePage(const std::string& appId) { return "market://details?id=" + appId; }

 protected:
  void OnFocus(bool focused) override { isFocus = focused; }

 private:
  StepSequence ShareTextInAnroid();
};
