/*
 * Shows a message with up to three buttons and hands the player's answer to a callback. Show
 * replaces whatever the box held, and the buttons close it through Callback.
 */
#pragma once

#include "engine/widgets/control.h"
#include "engine/widgets/text.h"
#include "slot/dialogs/kit_dialog.h"

namespace QX {

// None shows no button; Max leaves the buttons as they were.
enum class MsgType { None = -1, Ok, OkCancel, Max };

// The message box.
class UISGMessage : public OnePerScene<UISGMessage> {
 public:
  // What the callback is given. The back key closes the box without one.
  static constexpr int kOk = 0, kCancel = 1, kClosed = -1;
  using ResultCallback = std::function<void(int result)>;

  Ref<Text> Title, Info;
  Ref<Button> buttonOk, buttonCancel, buttonExit;
  MsgType Type = MsgType::None;

  static void Show(Game& game, std::string_view title, std::string_view info, MsgType type,
                   ResultCallback callback = {});
  static void AskToQuit(Game& game, ResultCallback callback);

  void OnButtonOk() { Callback(kOk); }
  void OnButtonCancel() { Callback(kCancel); }
  void OnButtonClose() { Callback(kClosed); }
  void Hide();

 private:
  void LayOutButtons();
  void Callback(int value);
  StepSequence HideProcess(float fDelay);

  // Emptied before it is called, so a question is answered at most once.
  ResultCallback ButtonCallback;
};

}  // namespace QX
