// Everything below the reels: the win row and the controls.

#include "scenes/machine/pieces.h"

namespace scenes {
namespace {

// Builds the deck under the reels and the win row above it, and connects them to the machine.
// AddDeck makes the spin and stop buttons, the bet and line steppers, the auto toggle and the pay
// table button; AddWinRow makes the win meter, the double button and the time bonus. Presses go to
// the controller or the slot as operations, while the texts and covers are handed to the
// controller and the bridge, which update them. Some steps read what earlier ones stored, so the
// order of calls matters.
constexpr float kUpperRow = -698, kLowerRow = -858, kDeckHeight = 364, kSpinSize = 316;
constexpr Vec2 kSideSize{210, 116};

// Keeps its object from being drawn while a cover that hides it wholly is live: no pixel of it
// would be seen, and none of its rim peeps out when the cover dips under a finger.
class DrawnUnlessCovered : public Component {
 public:
  explicit DrawnUnlessCovered(Ref<Object> cover) : cover_(std::move(cover)) {}

 protected:
  // What comes after this in the object, and all its children, are drawn with this painter.
  void OnDraw(Painter& painter) override {
    // Only the painter changes: the object itself stays live and keeps its state. The cover is
    // asked at every draw, so nothing has to be told when it comes or goes, and without a cover
    // the object is drawn as usual.
    if (cover_ && cover_->live()) painter.alpha = 0;
  }

 private:
  Ref<Object> cover_;
};

struct Stepper {
  Ref<Button> less, more;
  Ref<Text> value;
};

Stepper AddStepper(const Ref<Object>& deck, const std::string& name, Vec2 at, float span) {
  const Ref<Object> well = ui::Plate(deck, name, {.at = at, .size = {span, 106}, .rim = 4});
  // The round buttons are 112 wide and centred on the well's ends, so each reaches 56 inwards.
  // Taking 126 off the span leaves 7 units clear on both sides: a span of 380 gives a box of 254
  // between buttons that end at -134 and 134.
  const Vec2 box{span - 126, 0};
  ui::Label(well, name, {{0, 28}, box, ui::Caption(26)});
  return {ui::RoundButton(well, "Less", {{-span / 2, 0}, 112, "", "ui/minus", ui::kBlue}),
          ui::RoundButton(well, "More", {{span / 2, 0}, 112, "", "ui/plus", ui::kBlue}),
          ui::Label(well, "", {{0, -15}, box, ui::Heading(52)})};
}

// The label doubles as the object's name.
Ref<Button> DeckButton(const Ref<Object>& deck, const std::string& label, Vec2 at, float width) {
  return ui::PushButton(deck, label, {at, {width, 112}, label, "", ui::kViolet, 30});
}

void AddBetControls(const MachineScene& scene, const Ref<Object>& deck) {
  const auto& controller = scene.controller;
  const Stepper bet = AddStepper(deck, "TOTAL BET", {-276, kUpperRow}, 380);
  bet.less->OnPress(OPERATION(controller, OnButtonBetMInse));
  bet.more->OnPress(OPERATION(controller, OnButtonBet));
  scene.bridge->TotalBetonBoard = bet.value;
  // The controller keeps the plus button of each stepper under the plain name; the minus buttons
  // go into MachineButtonSet below.
  controller->btnBet = bet.more;

  const Stepper lines = AddStepper(deck, "LINES", {-356, kLowerRow}, 220);
  lines.less->OnPress(OPERATION(controller, OnButtonLinesDecs));
  lines.more->OnPress(OPERATION(controller, OnButtonLines));
  controller->textLine = lines.value;
  controller->btnLines = lines.more;
  controller->btnMaxLine = DeckButton(deck, "MAX", {-110, kLowerRow}, 136);
  controller->btnMaxLine->OnPress(OPERATION(controller, OnButtonMaxLine));
  controller->MachineButtonSet = {controller->btnSpin, bet.less, lines.less};

  scene.bridge->ButtonsCoverCaseFrom = bet.more;
  // Made last so that it lies over both steppers and MAX and takes their touches. It spans x from
  // -540 to -16, which stops just short of the AUTO and PAYS buttons beginning at -10.
  scene.bridge->ButtonsCoverCase = ui::TouchCover(deck, "ButtonCover", {-278, -778}, {524, 320});
  Hide(scene.bridge->ButtonsCoverCase);
}

void AddAutoToggle(const MachineScene& scene, const Ref<Object>& deck) {
  constexpr Vec2 kAt{72, kUpperRow}, kSize{164, 112};
  const auto& controller = scene.controller;
  // The halo comes before the toggle so that it glows from behind it.
  controller->ToogleAutoSpin = ui::Halo(deck, kAt, kSize, Rgb(0x7dff6a));
  Hide(controller->ToogleAutoSpin);
  const Ref<Toggle> toggle = controller->toggleAutoSpin = ui::BareToggle(deck, "Auto", kAt, kSize);
  // Builds both faces of the toggle in one pass, so they differ only in colour and in the lower
  // word. The lettering takes a darkened shade of its own plate.
  for (const bool on : {false, true}) {
    const Ref<Object>& look = on ? toggle->whenOn : toggle->whenOff;
    const Color color = on ? ui::kGreen : ui::kViolet, edge = Mix(color, kBlack, 0.68f);
    ui::Plate(look, "Plate", {{0, 0}, kSize, color, 30, 6, true});
    ui::Label(look, "AUTO", {{0, 16}, {124, 0}, ui::Heading(46, edge)});
    ui::Label(look, on ? "ON" : "OFF", {{0, -26}, {124, 0}, ui::Heading(28, edge)});
  }
  toggle->OnChange(OPERATION(controller, AutoSpinToggled));
}

// SPIN and STOP are both made here at the same place and size, so one covers the other exactly.
Ref<Button> BigButton(const Ref<Object>& deck, const std::string& word, std::string_view hint,
                      Color color) {
  Ref<Button> button =
      ui::RoundButton(deck, word, {.at = place::kSpin, .size = kSpinSize, .color = color});
  const Ref<Object> face = ui::FaceOf(button);
  ui::Label(face, word, {{0, 14}, {250, 0}, ui::Heading(108, Mix(color, kBlack, 0.68f))});
  ui::Label(face, hint, {{0, -66}, {214, 0}, ui::Caption(27, kWhite)});
  return button;
}

// Lamps light up around the spin button while it is held.
Ref<Object> HoldRing(const Ref<Object>& deck, const Ref<Button>& spin) {
  Ref<Object> ring = ui::HiddenGroup(deck, "HoldRing", place::kSpin);
  ring->Add<Drawing>([spin, bulb = deck->game().sprite("ui/bulb")](Painter& painter, float held) {
    constexpr int kLamps = 24;
    constexpr float kTap = 0.2f;  // seconds: a mere tap lights none
    if (!spin->held() || !spin->interactable) return;
    // Below kTap the share is negative and the loop draws nothing; at the full time it is capped
    // at 1, which lights all 24 lamps. If kSeconds were 1, a hold of 0.6 s would give a half and
    // 12 lamps. kSeconds must stay above kTap, or the division breaks down.
    const float share = std::min((held - kTap) / (QX::HoldToStart::kSeconds - kTap), 1.f);
    for (int lamp = 0; lamp < static_cast<int>(share * kLamps); ++lamp) {
      // The first lamp is at the top and the falling angle takes the rest clockwise, so lamp 6 is
      // at the right. The radius is about 149, just inside the button's edge at 158.
      const Vec2 at = Direction(90 - 360.f * static_cast<float>(lamp) / kLamps) * kSpinSize * 0.47f;
      painter.Picture(bulb, Rect::Around(at, {64, 64}));
    }
  });
  // Each touch replays the ring, so the time counts from that touch and not from an earlier one.
  spin->touched.Add(Listener(spin, [ring] { Replay(ring); }));
  return ring;
}

void AddSpinButton(const MachineScene& scene, const Ref<Object>& deck) {
  const auto& controller = scene.controller;
  Animate(ui::Glow(deck, {place::kSpin, 440, ui::kGold.WithAlpha(0.4f)}),
          motion::Glimmer(0.5f, 2.4f));
  controller->btnSpin = BigButton(deck, "SPIN", "HOLD FOR AUTO", ui::kGreen);
  controller->btnSpin->OnPress(OPERATION(controller, OnButtonSpin));
  const Ref<Button> stop = BigButton(deck, "STOP", "THE REELS", ui::kRed);
  // It also ends auto-spin: the reels come to rest and stay there.
  stop->OnPress(OPERATION(scene.slot, StopReelsFastFunc),
                OPERATION(controller, StopSpinButtonHideFunc));
  controller->StopSpinButton = stop;
  stop->object().readyAtOnce = true;  // a quick second tap stops the reels
  Hide(stop);
  // STOP covers SPIN while the reels can be stopped, so SPIN is left undrawn until STOP is hidden
  // again.
  controller->btnSpin->object().Add<DrawnUnlessCovered>(stop);
  controller->hold.TEstdeleteButton = HoldRing(deck, controller->btnSpin);
}

void AddWinMeter(const MachineScene& scene) {
  QX::SceneSlotGame& controller = *scene.controller;
  const Ref<Object> well = ui::Plate(scene.layers.deck, "Win", {place::kWin, place::kWinSize});
  ui::Label(well, "WIN", {{-214, 0}, {84, 0}, ui::Heading(42)});
  scene.bridge->WinAmountBetonBoard = ui::Label(well, "0", {{56, 10}, {410, 0}, ui::Gold(80)});
  controller.board.textInfo = ui::Label(well, "", {{56, -41}, {410, 0}, ui::Caption(25)});

  const Ref<Object> pile = controller.DOwnCoinsPAss = ui::HiddenGroup(well, "Coins", {-214, 0});
  Animate(ui::Picture(pile, "ui/coin", {.size = 104}), motion::PopIn());
  // The burst takes the pile's position, so the coins seem to leave from where they lay.
  controller.CoinsFlyUpPAss = ui::HiddenGroup(well, "CoinsGone", pile->position);
  ui::StarBurst(controller.CoinsFlyUpPAss, {0, 0});
  // The pile follows the meter's own signals: it appears with WinTextonBoard and goes when the
  // coins fly up. WinTextonBoard must exist by now, and the bridge receives the same object below.
  WhenShown(controller.board.WinTextonBoard, [pile] { Show(pile); });
  WhenShown(controller.CoinsFlyUpPAss, [pile] { Hide(pile); });

  scene.bridge->WinActiavetdGAte = controller.board.WinTextonBoard;
  scene.bridge->WheelRunnerImgTwo =
      ui::FlyingCoins(scene.layers.hud, "WinCoins", ReelWindow::kCentre, ui::kBalanceCoin);
}

void AddDoubleButton(const MachineScene& scene) {
  const ui::ButtonOptions look{{414, place::kWin.y}, kSideSize, "DOUBLE", "", ui::kRed, 32};
  // A dead twin lies under the live button, which is made second with the same look. When the live
  // one is hidden, the twin keeps its place filled and takes no press.
  ui::PushButton(scene.layers.deck, "NothingToDouble", look)->interactable = false;
  const Ref<Button> button = ui::PushButton(scene.layers.deck, "Double", look);
  Animate(button, motion::Pulse(0.05f, 1));
  button->OnPress(OPERATION(scene.controller, OnButtonDouble));
  scene.controller->btnDouble = button;
}

}  // namespace

void AddWinRow(MachineScene& scene) {
  AddWinMeter(scene);
  AddDoubleButton(scene);
  // The timer has to be stored first, as the next two lines read it: the bridge takes its text,
  // and each accepted spin calls its closing operation.
  scene.timer = BuildTimeBonus(scene.layers.deck, {-414, place::kWin.y}, scene.refreshGate);
  scene.bridge->passingTimeCurrent = scene.timer->text;
  scene.controller->spinAccepted.Add(OPERATION(scene.timer, TutorialAssetsFuncCLose));
}

void AddDeck(MachineScene& scene) {
  const Ref<Object> deck = ui::BottomBar(scene.layers.deck, kDeckHeight);
  // The spin button must come before the bet controls, which copy btnSpin into MachineButtonSet;
  // in the other order that set would hold an empty reference.
  AddSpinButton(scene, deck);
  AddBetControls(scene, deck);
  AddAutoToggle(scene, deck);
  scene.controller->btnPayTable = DeckButton(deck, "PAYS", {72, kLowerRow}, 164);
  scene.controller->btnPayTable->OnPress(OPERATION(scene.controller, OnButtonPayTable));
}

}  // namespace scenes
