/*
 * Builds the intro screen and the lobby as trees of objects under the root they are given. Each
 * function first puts the controlling components on the root or on a child, then adds pictures and
 * controls and fills in the fields through which a component reaches them. Presses travel the
 * other way, from a button to a handler of the lobby component. Later children are drawn over
 * earlier ones, so the backdrop precedes the visible parts and the dialogs are built last.
 */
#include "scenes/dialogs/kit_scenes.h"

#include "core/kit/qx_audio_manager.h"
#include "core/kit/qx_setting.h"
#include "scenes/dialogs/dialogs.h"
#include "scenes/kit/kit.h"
#include "slot/kit_scenes/scene_intro.h"
#include "slot/kit_scenes/scene_lobby.h"
#include "slot/machine/machine_file.h"

namespace scenes {
namespace {

constexpr std::array kFruit{"kit_lobby/cherries", "kit_lobby/lemon", "kit_lobby/bell",
                            "kit_lobby/grapes"};

Ref<Button> ClassicTile(ui::Parent root) {
  constexpr Vec2 kSize{1000, 430};
  Ref<Button> tile = ui::BareButton(root, "SlotGame", {0, 565}, kSize);
  const Ref<Object> face = ui::FaceOf(tile);
  ui::Plate(face, "Plate", {.size = kSize, .color = Rgb(0xa8142e), .radius = 48, .rim = 12});
  ui::Rays(face, {.at = {-300, 0}, .size = 420});
  ui::Bulbs(face, {0, 0}, kSize - 12.f, 44);
  Animate(ui::Picture(face, "kit_lobby/slot-machine", {.at = {-300, 0}, .size = 320}),
          motion::Sway(3, 2.6f));
  ui::Label(face, LoadMachine("SlotGame").name, {{165, 130}, {580, 0}, ui::Title(84)});
  // Starting at -1.5 centres exactly four fruits on x = 165: they land at -30, 100, 230 and 360.
  // Another number of fruits needs another start.
  for (float place = -1.5f; const char* fruit : kFruit) {
    Animate(ui::Picture(face, fruit, {.at = {165 + place * 130, 15}, .size = 118}),
            motion::Bob(7, 1.4f, place / 4));
    ++place;
  }
  const Ref<Object> play =
      ui::Plate(face, "Play", {{165, -120}, {380, 110}, ui::kGreen, 38, 6, true});
  ui::Label(play, "PLAY", {.style = ui::Heading(64)});
  Animate(play, motion::Pulse(0.045f, 1.2f));
  return tile;
}

}  // namespace

void BuildIntro(const Ref<Object>& root) {
  const Ref<QX::SceneIntro> intro = root->Add<QX::SceneIntro>();
  ui::Backdrop(root);
  ui::Rays(root, {.at = {0, 160}, .size = 1200});
  // The angles run 150, 110, 70 and 30 degrees, an arc around the slot machine's picture. The
  // delay grows with them, so the fruits pop in at 0, 0.2, 0.4 and 0.6 seconds.
  for (float degrees = 150; const char* fruit : kFruit) {
    const Vec2 at = Vec2{0, 160} + Direction(degrees) * 420.f;
    Animate(ui::Picture(root, fruit, {.at = at, .size = 190}),
            motion::After((150 - degrees) / 200, motion::PopIn()) + motion::Sway(8, 1.6f));
    degrees -= 40;
  }
  intro->Logo = ui::Group(root, "Logo");
  ui::Picture(intro->Logo, "kit_lobby/slot-machine", {.at = {0, 160}, .size = 440});
  ui::GameLogo(intro->Logo, {0, -190});
  ui::Ribbon(intro->Logo, "CLASSICS", {0, -370}, 620);
}

void BuildKitLobby(const Ref<Object>& root) {
  root->Add<QX::QXSetting>();
  const auto audio = ui::Group(root, "Audio")->Add<QX::QXAudioManager>();
  audio->AudioSourceBGM = ui::Music(audio, "music/classic");
  const Ref<QX::SceneLobby> lobby = root->Add<QX::SceneLobby>();
  ui::Backdrop(root);
  ClassicTile(root)->OnPress(OPERATION(lobby, OnButtonSelected, 0));

  const Ref<Object> bar = ui::TopBar(root);
  ui::BarButton(bar, "Home", ui::kTopLeftSlot, "ui/house")->OnPress(OPERATION(lobby, OnButtonHome));
  lobby->textGold = ui::BalanceMeter(bar);
  ui::RoundButton(bar, "Shop", {.at = ui::kBalancePlus, .size = 92, .icon = "ui/plus"})
      ->OnPress(OPERATION(lobby, OnButtonShop));
  ui::Label(bar, "CLASSICS", {{262, ui::kBalancePlus.y}, {270, 0}, ui::Title(56)});
  ui::BarButton(bar, "Options", ui::kTopRightSlot, "ui/gear")
      ->OnPress(OPERATION(lobby, OnButtonOption));

  // The dialogs follow the tile and the top bar so that they cover both when open.
  BuildMessageBox(root);
  BuildOptions(root, /*withMenu=*/false);
  BuildShop(root);
}

}  // namespace scenes
