#include "slot/dialogs/uisg_message.h"

#include "engine/widgets/popup.h"

namespace QX {

void UISGMessage::Show(Game& game, std::string_view title, std::string_view info, MsgType type,
                       ResultCallback callback) {
  // A question answers the player's own key, so it comes over whatever is up; a notice takes its
  // turn among the pop-ups, so that one shown with it, such as the low-balance panel, waits for it.
  if (const Ref<Popup> popup = game.Instance<UISGMessage>()->object().Get<Popup>()) {
    popup->urgent = type == MsgType::OkCancel;
  }
  UISGMessage& box = Open(game);
  box.Stop(&UISGMessage::HideProcess);  // or the last message's closing would take this one along
  SetText(box.Title, title);
  SetText(box.Info, info);
  box.Type = type;
  box.ButtonCallback = std::move(callback);
  box.LayOutButtons();
}

void UISGMessage::AskToQuit(Game& game, ResultCallback callback) {
  Show(game, "Quit", "Do you want to quit this program ?", MsgType::OkCancel, std::move(callback));
}

void UISGMessage::LayOutButtons() {
  if (Type == MsgType::Max) return;
  const bool both = Type == MsgType::OkCancel;
  SetShown(std::array{buttonOk, buttonExit}, Type != MsgType::None);
  SetShown(buttonCancel, both);
  buttonOk->object().position = {both ? -100 : 0, -120};
  buttonCancel->object().position = {100, -120};
}

void UISGMessage::Callback(int value) {
  if (IsRunning(&UISGMessage::HideProcess)) return;
  Click();
  const ResultCallback callback = std::exchange(ButtonCallback, {});
  Hide();
  if (callback) callback(value);
}

void UISGMessage::Hide() {
  if (!object().live()) return;
  PopIn();
  Restart(&UISGMessage::HideProcess, kPopSeconds);
}

StepSequence UISGMessage::HideProcess(float fDelay) {
  if (fDelay > 0.01f) co_await Seconds{fDelay};
  KitDialog::Hide();
}

}  // namespace QX
