/*
 * Assembles pop-ups from plates, ribbons and buttons, and runs the queue of notices. Dialogs and
 * the loading screen both start from a bare hidden pop-up and hand back the parts a caller fills
 * or shows. The notice board is a dialog driven by a component that polls the game's queue every
 * frame: it shows the front entry until that is dismissed, then goes on to the next.
 */
#include "scenes/kit/panels.h"

#include "scenes/kit/effects.h"
#include "scenes/kit/hud.h"

namespace ui {
namespace {

class Notices : public Component {
 public:
  // Needs a notice in the queue, since erasing from an empty one is undefined. Removing it matters
  // as much as hiding the dialog: OnFrame would show it again on the next frame.
  void Dismiss() {
    Hide(dialog);
    game().notices.erase(game().notices.begin());
  }

  Ref<Object> dialog;
  Ref<Text> text;

 protected:
  void OnFrame() override {
    // A scene laid over another brings a second board.
    Ref<Notices>& serving = game().Instance<Notices>();
    if (!serving) serving = this;
    // Only the serving board goes on, so two boards never show the same notice. When the shared
    // reference tests empty, the next board to get a frame takes over.
    if (serving.get() != this || game().notices.empty()) return;
    text->SetText(game().notices.front());
    Show(dialog);
  }
};

}  // namespace

Ref<Popup> BarePopup(Parent parent, std::string name) {
  return HiddenGroup(parent, std::move(name))->Add<Popup>();
}

DialogParts Dialog(Parent parent, std::string name, const DialogOptions& options) {
  DialogParts dialog{.popup = BarePopup(parent, std::move(name))};
  dialog.root = dialog.popup;
  // The sound hangs on a child that is replayed whenever the pop-up is presented, not on the root
  // being shown. The capture sets up "Cue", so this must come before the lookup below.
  dialog.popup->presented.Add(
      Listener(dialog.popup, [cue = Signal(dialog.root, "Cue")] { Replay(cue); }));
  SoundOnShow(dialog.root->Child("Cue"), "ui/open");
  dialog.panel = Plate(dialog.root, "Panel",
                       {.size = options.size, .color = options.color, .radius = 56, .rim = 12});
  dialog.body = dialog.panel;
  const float top = options.size.y / 2;
  if (!options.icon.empty()) {
    // A panel too tall for its crest comes down, so that the crest stays under the top bar.
    constexpr float kCrestReach = 280, kUnderBar = kCanvas.y / 2 - kTopBarHeight;
    // On a canvas 1920 high, kUnderBar is 820: a panel 1000 high stays at 0, while one 1200 high
    // moves down to 820 - 600 - 280 = -60. The crest's picture reaches 150 + 120 = 270 above the
    // panel, which leaves 10 units for its bobbing.
    dialog.panel->object().position.y = std::min(kUnderBar - top - kCrestReach, 0.f);
    const Vec2 crest{0, top + 150};
    Glow(dialog.body, {.at = crest, .size = 460});
    Animate(Picture(dialog.body, options.icon, {.at = crest, .size = 240}), motion::Bob(8, 2.4f));
  }
  if (!options.title.empty()) {
    dialog.title = Ribbon(dialog.body, options.title, {0, top},
                          std::min(options.size.x - 220, 760.f), options.ribbon);
  }
  dialog.root->SetShown(options.shown);
  return dialog;
}

Ref<Button> CloseButton(const DialogParts& dialog) {
  // The centre is 36 units in from the corner, so a cross 104 wide juts out 16 past both edges.
  return RoundButton(
      dialog.body, "Close",
      {.at = dialog.body->size / 2.f - 36.f, .size = 104, .icon = "ui/cross", .color = kRed});
}

Ref<Text> Ribbon(Parent parent, std::string_view text, Vec2 at, float width, Color color) {
  const Ref<Object> ribbon = Group(parent, "Ribbon", at);
  // The ends come before the band, which covers their inner halves: each is centred on an edge of
  // the band, at 330 either way for a width of 720.
  for (const float side : {-1.f, 1.f}) {
    Picture(ribbon, "ui/ribbon-end",
            {.at = {side * (width / 2 - 30), -22}, .tint = color, .mirrored = side > 0});
  }
  Plate(ribbon, "Band", {.size = {width - 60, 124}, .color = color, .radius = 26, .glossy = true});
  return Label(
      ribbon, text,
      {.at = {0, 2}, .box = {width - 120, 96}, .style = Gold(70, Mix(color, kBlack, 0.7f))});
}

Ref<Object> GameLogo(Parent parent, Vec2 at) {
  Ref<Object> logo = Group(parent, "Logo", at);
  Label(logo, "ORVIK ZEVOR", {.box = {900, 0}, .style = Title(124, Rgb(0x2c0a4c))});
  Sparkles(logo, {0, 0}, {820, 110});
  return logo;
}

LoadingParts LoadingScreen(Parent parent, std::string name) {
  const Ref<Popup> popup = BarePopup(parent, std::move(name));
  popup->urgent = true;
  popup->pops = false;
  popup->dim = 0;
  const Ref<Object> root = popup;
  Animate(root, motion::FadeIn(0.25f));
  Backdrop(root);
  GameLogo(root, {0, 470});
  Glow(root, {.at = {0, 60}, .size = 760});
  const char* const symbols[]{"ui/gem-stone", "ui/crown", "ui/four-leaf-clover"};
  for (int i = 0; i < 3; ++i) {
    // -1, 0 and 1 place the symbols left, middle and right, and also offset their motions so that
    // they do not move in step.
    const float place = static_cast<float>(i) - 1;
    Animate(Picture(root, symbols[i], {.at = {place * 270, 60}, .size = i == 1 ? 280.f : 220.f}),
            motion::Bob(26, 1.1f, -place / 5) + motion::Sway(5, 2.2f, place / 3));
  }
  return {root, Bar(root, "Progress", {.at = {0, -300}}),
          Label(root, "Loading...", {.at = {0, -400}, .style = Heading(52), .name = "Caption"})};
}

void NoticeBoard(Parent parent) {
  const Ref<Notices> board = Group(parent, "Notices")->Add<Notices>();
  // It waits its turn: what the scene asked first, such as the consent question, comes first.
  const DialogParts dialog = Dialog(board, "Notice", {.size = {940, 720}, .title = "NOTICE"});
  // The back key must dismiss just as OK does; merely hiding the dialog would leave the notice in
  // the queue.
  dialog.popup->back.Add(OPERATION(board, Dismiss));
  board->dialog = dialog.root;
  board->text = Label(dialog.body, "", {.at = {0, 60}, .box = {820, 400}, .style = Body()});
  PushButton(dialog.body, "Ok", {.at = {0, -245}, .label = "OK"})
      ->OnPress(OPERATION(board, Dismiss));
}

}  // namespace ui
