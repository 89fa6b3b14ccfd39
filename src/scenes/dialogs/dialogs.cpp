/*
 * Builds the message box, the options and the full set of dialogs for a machine. The two dialog
 * builders make a DialogFrame, hand its labels and controls to the component on it and bind the
 * buttons to that component's methods, so that the layout stays here and the behaviour there.
 * BuildMachineDialogs then ties the parts to the scene's one refresh gate.
 */
#include "scenes/dialogs/dialogs.h"

#include "platform/device_services.h"
#include "scenes/dialogs/dialog_frame.h"
#include "slot/dialogs/departure.h"
#include "slot/dialogs/uisg_message.h"
#include "slot/dialogs/uisg_option.h"
#include "slot/dialogs/uisg_shop.h"
#include "slot/double_up/ui_double_game.h"

namespace scenes {
namespace {

Ref<Toggle> MuteRow(ui::Parent body, const std::string& name, std::string_view icon, float y) {
  const Ref<Object> row = ui::Plate(body, name, {.at = {0, y}, .size = {780, 170}, .rim = 4});
  ui::Picture(row, icon, {.at = {-295, 0}, .size = 124});
  ui::Label(row, name, {{-40, 0}, {320, 0}, ui::Heading(64), Align::Left});
  return ui::Switch(row, "Switch", {.at = {250, 0}, .inverted = true});
}

}  // namespace

void AskToQuitOnBack(const Ref<Object>& root) {
  BuildMessageBox(root);
  ui::OnBackKey(root, [&game = root->game()] {
    // Any answer other than OK leaves the game running.
    QX::UISGMessage::AskToQuit(game, [&game](int result) {
      if (result == QX::UISGMessage::kOk) game.platform().device.Quit();
    });
  });
}

Ref<QX::UISGMessage> BuildMessageBox(const Ref<Object>& root) {
  const DialogFrame<QX::UISGMessage> frame{root, "Message", {.size = {920, 620}, .title = " "}};
  const auto& box = frame.dialog;
  frame.popup->back.Add(OPERATION(box, Hide));
  box->Title = frame.title;
  box->Info = ui::Label(frame.body, "", {.at = {0, 65}, .box = {780, 270}, .style = ui::Body(58)});
  // The box places its buttons itself, in units half as long as the canvas's.
  const Ref<Object> row = ui::Group(frame.body, "Buttons", {0, 55});
  // The doubled scale turns the box's units into the canvas's: a button that the box puts at x 100
  // appears 200 units from the row's centre.
  row->scale = Vec2{2};
  box->buttonOk = ui::PushButton(row, "Ok", {.size = {360, 140}, .label = "OK"});
  box->buttonCancel =
      ui::PushButton(row, "Cancel", {.size = {360, 140}, .label = "CANCEL", .color = ui::kViolet});
  // Half of the row's double is 1, so the buttons keep their 360 by 140; without this they would
  // be drawn at 720 by 280.
  box->buttonOk->object().scale = box->buttonCancel->object().scale = Vec2{0.5f};
  box->buttonExit = ui::CloseButton(frame);
  box->buttonOk->OnPress(OPERATION(box, OnButtonOk));
  box->buttonCancel->OnPress(OPERATION(box, OnButtonCancel));
  box->buttonExit->OnPress(OPERATION(box, OnButtonClose));
  return box;
}

Ref<QX::UISGOption> BuildOptions(const Ref<Object>& root, bool withMenu) {
  // Half the panel's height, from which the rows are placed: those with `top - n` hang from the
  // upper edge, and Continue stands 140 above the lower one. With the menu, Music is at 255, Sound
  // at 60, the menu button at -145 and Continue at -320.
  const float top = withMenu ? 460 : 375;
  const DialogFrame<QX::UISGOption> frame{
      root, "Options", {.size = {900, 2 * top}, .title = "OPTIONS", .icon = "ui/gear"}};
  const auto& options = frame.dialog;
  ui::CloseWith(frame, OPERATION(options, Hide));
  options->uiMusicToggle = MuteRow(frame.body, "Music", "dialogs/saxophone", top - 205);
  options->uiSoundToggle = MuteRow(frame.body, "Sound", "dialogs/speaker-high-volume", top - 400);
  options->uiMusicToggle->OnChange(OPERATION(options, MusicToggled));
  options->uiSoundToggle->OnChange(OPERATION(options, SoundToggled));
  if (withMenu) {
    ui::PushButton(frame.body, "Menu",
                   {{0, top - 605}, {620, 136}, "CLASSIC LOBBY", "ui/house", ui::kViolet})
        ->OnPress(OPERATION(options, OnButtonMenu));
  }
  ui::PushButton(frame.body, "Continue", {{0, 140 - top}, {620, 136}, "CONTINUE"})
      ->OnPress(OPERATION(options, OnButtonContinue), OPERATION(options, Hide));
  return options;
}

MachineDialogs BuildMachineDialogs(const Ref<Object>& root, const MachineFile& machine,
                                   const Ref<Object>& refreshGate) {
  BuildMessageBox(root);
  BuildOptions(root, /*withMenu=*/true);
  BuildPayTable(root, machine);
  const ShopParts shop = BuildShop(root);
  // A buy in the shop and a purchase in the double-up dialog use the same gate, so both lead to
  // one refresh of the balance.
  shop.shop->afterBuying.push_back(refreshGate);
  // Braces evaluate their entries from left to right, so the splash is built first, then the
  // cards, then the departure.
  MachineDialogs dialogs{BuildSplash(root, machine), BuildDoubleUp(root),
                         ui::Group(root, "Departure")->Add<QX::Departure>(), shop.buy};
  dialogs.cards->purchaseDOneGAte = refreshGate;
  return dialogs;
}

}  // namespace scenes
