#pragma once

#include "engine/widgets/control.h"
#include "engine/widgets/text.h"

// One line that the player types. It has the keyboard from being shown or touched until hidden.
class TextEntry : public Control {
 public:
  Ref<Text> label;
  std::string placeholder;
  std::size_t maxLength = 20;  // characters
  bool digitsOnly = false;     // for an amount: only 0 to 9 are taken
  Event<> submitted;

  const std::string& text() const { return text_; }
  void SetText(std::string_view text);
  // Control characters and angle brackets are left out, so what is typed is never markup.
  void Type(std::string_view typed);
  void Erase();

 protected:
  void OnShow() override { TakeKeyboard(); }
  void OnHide() override;
  void OnFrame() override;
  void OnTouchDown(Vec2 /*point*/) override { TakeKeyboard(); }

 private:
  void TakeKeyboard();

  std::string text_;
};
