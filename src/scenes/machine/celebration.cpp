// The banner of a large win. It takes no touch, so the player can always play on.

#include "scenes/machine/pieces.h"

namespace scenes {
namespace {

using namespace QX::win_anim;

constexpr Vec2 kHeadlineAt{0, 130};
constexpr float kLinger = 2.2f, kLeave = 0.35f;  // seconds, once the count has ended

// The banner waits in Counting, where nothing moves. SecBase makes the amount pulse, and EndAnim
// lets everything linger and then leave. The flags bear the names of the states that they start.
void AddBannerStates(const Ref<Object>& banner, const Ref<Object>& card,
                     const Ref<Object>& amount) {
  const Ref<Animator> animator = banner->Add<Animator>();
  animator->AddState({.name = "Counting"});
  animator->AddState({.name = "SecBase", .tracks = {{amount, motion::Pulse(0.07f, 0.4f)}}});
  // The banner's fade and the card's pop-out share one delay and one duration, so they end
  // together at 2.2 + 0.35 = 2.55 seconds, which is also the state's length.
  animator->AddState(
      {.name = "EndAnim",
       .motion = motion::After(kLinger, motion::FadeOut(kLeave)),
       .tracks = {{amount,
                   motion::Keyframes({{0, {}}, {0.15f, {.scale = Vec2{1.2f}}}, {0.4f, {}}})},
                  {card, motion::After(kLinger, motion::PopOut(kLeave))}},
       .length = kLinger + kLeave});
  animator->WhenFlag("SecBase", true, "SecBase");
  animator->WhenFlag("EndAnim", true, "EndAnim");
  // The fade leaves the banner invisible but still shown. Hiding it lets the next win show it
  // again, which is also what lights the win meter.
  animator->Ended("EndAnim").Add(Hiding(banner));
}

// A jolt that dies away, each time the flag "shake" is raised.
Ref<Object> Shaker(const Ref<Object>& object, float distance) {
  const Ref<Animator> animator = object->Add<Animator>();
  // The shake is scaled by what is left of the 0.6 seconds: full at the start, half at 0.3 and
  // nothing at 0.6, so the return to Still makes no jump. The state's length must match that 0.6.
  const Motion jolt = [shake = motion::Shake(distance)](float seconds) {
    return Pose{.offset = shake(seconds).offset * (1 - ease::Linear(seconds / 0.6f))};
  };
  animator->AddState({.name = "Still"});
  animator->AddState({.name = "Shaking", .motion = jolt, .length = 0.6f, .next = "Still"});
  animator->WhenFlag("shake", true, "Shaking");
  // Returns the object it was given, so that the caller can store it in its slot in the same
  // statement.
  return object;
}

// A stage's ribbon is wider than the one before, which it covers.
Ref<Object> Stage(const Ref<Object>& card, const std::string& words, Color color, float scale) {
  Ref<Object> stage = ui::HiddenGroup(card, words, kHeadlineAt);
  stage->scale = Vec2{scale};
  Animate(stage, motion::Keyframes({{0, {.scale = Vec2{1.35f}}}, {0.25f, {}, ease::Back}}) +
                     motion::Sway(1.5f, 1.6f));
  const Ref<Text> title = ui::Ribbon(stage, words, {0, 0}, 600, color);
  title->SetStyle(ui::Title(88, Mix(color, kBlack, 0.75f)));
  ui::StarBurst(stage, {0, 0});
  return stage;
}

// The side is -1 for left or 1 for right, and it mirrors both place and tilt: -1 gives x -400 and
// a rotation of -12.
Ref<Object> Shower(const Ref<Object>& banner, float side) {
  Ref<Object> shower = ui::HiddenGroup(banner, "Shower", {side * 400, -420});
  shower->rotation = side * 12;
  ui::CoinBurst(shower, {0, 0}, 14);
  return shower;
}

void AddCard(const MachineScene& scene, const Ref<Object>& banner) {
  auto& parts = scene.controller->WInCommenPackAnimSet;
  const Ref<Object> card = ui::Group(banner, "Card", ReelWindow::kCentre + Vec2{0, 40});
  Animate(card, motion::PopIn());
  ui::Rays(card, {{0, 160}, 1400, ui::kGold.WithAlpha(0.55f)});
  parts[kGlow] = ui::Glow(card, {{0, 60}, 1200});
  Animate(ui::Picture(card, scene.machine.Art("emblem"), {.at = {0, 400}, .size = 440}),
          motion::Bob(14, 0.9f));
  const Ref<Object> amount = ui::Plate(card, "Amount", {{0, -110}, {880, 200}, ui::kWell, 70, 12});
  ui::Bulbs(amount, {0, 0}, {868, 188}, 64, 4);
  // The label starts empty; the celebration holds it as the text of the counted win.
  scene.controller->celebration.GlobalWintext =
      ui::Label(amount, "", {{0, 2}, {770, 0}, ui::Gold(140)});
  parts[kCountDressing] = ui::Sparkles(amount, {0, 0}, {880, 240}, 16);
  // The three stages share one place and a ribbon width of 600, so the scale alone decides what
  // covers what: about 780, 888 and 972 wide. A new stage has to keep that rising order.
  parts[kHeadline] = Stage(card, "BIG WIN", ui::kBlue, 1.3f);
  parts[kMega] = Stage(card, "MEGA WIN", ui::kViolet, 1.48f);
  parts[kEpic] = Stage(card, "EPIC WIN", ui::kRed, 1.62f);
  parts[kSecondShaker] = Shaker(card, 10);
  AddBannerStates(banner, card, amount);
}

// The win meter stays lit after the banner has gone, until the level bar finds it back at 0.
void LightWinMeter(const MachineScene& scene) {
  // The lights hook on to the banner and the rain, so both slots must be filled before this runs.
  const auto& parts = scene.controller->WInCommenPackAnimSet;
  QX::winFilter& filter = *scene.levelBar;
  const Ref<Object>& deck = scene.layers.deck;
  filter.BIgWInImgPass = ui::Sparkles(deck, place::kWin, place::kWinSize, 5);
  filter.BIgWInImgFlashPass = ui::Halo(deck, place::kWin, place::kWinSize);
  filter.MegaWInImgPass = ui::Bulbs(deck, place::kWin, place::kWinSize - 6.f, 31);
  const std::array big{filter.BIgWInImgPass, filter.BIgWInImgFlashPass};
  Hide(big, filter.MegaWInImgPass);
  // These handlers only show the lights. They keep their own references to them, since the locals
  // here are gone by the time a win comes.
  WhenShown(parts[kBanner], [big] { Show(big); });
  WhenShown(parts[kMegaRain], [mega = filter.MegaWInImgPass] { Show(mega); });
}

}  // namespace

// Fills the controller's slots with the parts of the banner, each hidden until its stage of the
// win. The order matters: the gates and the win meter at the end use parts that the earlier steps
// create.
void AddCelebration(MachineScene& scene) {
  auto& parts = scene.controller->WInCommenPackAnimSet;
  const Ref<Object> banner = parts[kBanner] = ui::HiddenGroup(scene.layers.celebration, "Banner");
  // Between the bars.
  const Ref<Object> shade = ui::Fill(banner, kBlack.WithAlpha(0.6f), {0, 112}, {kCanvas.x, 1416});
  shade->Add<Stretch>();
  Animate(shade, motion::FadeIn(0.25f));
  // The rain is kept apart from the banner's other parts because its appearance is also the sign
  // of a mega win for the meter.
  parts[kMegaRain] = ui::HiddenGroup(banner, "Rain");
  ui::CoinRain(parts[kMegaRain], 30);
  ui::Confetti(parts[kMegaRain]);
  parts[kLeftShower] = Shower(banner, -1);
  parts[kRightShower] = Shower(banner, 1);
  AddCard(scene, banner);
  // The first shaker moves the parent of the reels, so whatever else hangs on that parent shakes
  // with them; the second one, set in AddCard, moves just the card.
  parts[kFirstShaker] = Shaker(scene.layers.reels->parent(), 14);

  QX::Celebration& celebration = scene.controller->celebration;
  celebration.normalWinHeadbar = ui::Signal(scene.layers.logic, "Counting");
  // The timer and the celebration share this one signal, so both see the same state of the count.
  scene.timer->WInSetActive = celebration.normalWinHeadbar;
  // Needs the stages from AddCard: calling this earlier would store empty references.
  celebration.MegaWinSoundsGate = {parts[kMega], parts[kEpic]};
  LightWinMeter(scene);
}

}  // namespace scenes
