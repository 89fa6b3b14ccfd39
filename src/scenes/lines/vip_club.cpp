// The VIP club: the reel machine with the VIP symbols, the power bar and the entrance.

#include "linemachines/reels/orvik_zevor.h"
#include "linemachines/vip/vip_main.h"
#include "scenes/lines/line_scenes.h"

namespace scenes::lines {
namespace {

constexpr Vec2 kBarAt{-60, 518};
// Zero is a real set here: BuildReelMachine tests whether the optional holds a value, not what the
// value is, so 0 is stored as the machine id like any other.
constexpr int kVipSet = 0;

// Builds the bar and the power's signs and hands them to VipMain through its fields. The ready
// sign, the light and the middle sign start hidden, and nothing here shows them; that is left to
// VipMain.
void AddPowerBar(const Ref<Object>& root, const Ref<VipMain>& vip) {
  const Ref<Object> row = ui::Group(root, "PowerBar", kBarAt);
  ui::Label(row, "POWER", {{-360, 0}, {150, 50}, ui::Title(40)});
  vip->slowDownFillImg =
      ui::Bar(row, "Fill", {.at = {20, 0}, .size = {560, 54}, .color = ui::kGold});
  // The bar is a readout, so the player must not be able to drag it.
  vip->slowDownFillImg->interactable = false;
  const Ref<Button> power = ui::PushButton(
      row, "Power",
      {.at = {440, 0}, .size = {200, 130}, .icon = "line_sets/0/crown", .color = ui::kRed});
  power->OnPress(OPERATION(vip, PowerUpFuncVip));
  // The powers left, on a badge at the button's corner.
  const Ref<Object> badge =
      ui::Plate(row, "PowersLeft", {.at = {352, 50}, .size = {64, 64}, .radius = ui::kRound});
  vip->PassingCOuntPowers = ui::Label(badge, "", {{0, 0}, {56, 48}, ui::Gold(38)});
  vip->PowersReadyStatusPAck = ui::HiddenGroup(row, "Ready", {440, 92});
  Animate(Ref<Object>{ui::Label(vip->PowersReadyStatusPAck, "READY!",
                                {{0, 0}, {220, 50}, ui::Title(42)})},
          motion::Pulse(0.08f, 0.8f));
  // A child of the root and not of the row, because kReelCentre is a place on the screen; under
  // the row it would be shifted by kBarAt.
  vip->PowerLightSet = ui::HiddenGroup(root, "PowerLight", kReelCentre);
  ui::Halo(vip->PowerLightSet, {0, 0}, kWindow + 120.f, Rgb(0xff4d6d));
  // On the top of the reels' frame, between the bar and the symbols.
  vip->PowerIconMiddle =
      ui::HiddenGroup(root, "PowerIcon", kReelCentre + Vec2{0, kWindow.y / 2 + 6});
  // Its centre is at y = 420 on the screen and it is 104 high, so it reaches from 368 to 472 and
  // laps 46 over the window, whose top is at 414.
  ui::Plate(vip->PowerIconMiddle, "Plate",
            {.at = {0, 0}, .size = {640, 104}, .color = ui::kPanel, .radius = ui::kRound});
  Animate(Ref<Object>{ui::Label(vip->PowerIconMiddle, "x2 POWER ON",
                                {{0, 0}, {600, 84}, ui::Title(64)})},
          motion::Pulse(0.06f, 0.6f));

  const ui::DialogParts about =
      ui::Dialog(root, "PowerDescription", {.size = {900, 760}, .title = "THE POWER"});
  ui::CloseWith(about, OPERATION(vip, PowerDescriptionPackFuncClose));
  // The four powers, the three seconds and the double pay are plain words here, tied to no
  // constant, so a change of those rules must be made in this text as well.
  ui::Label(
      about.body,
      "The bar fills by itself. Once it is full it holds four powers: press POWER, then SPIN, "
      "and a win shown within three seconds of your spin is paid twice.",
      {.at = {0, 40}, .box = {800, 420}, .style = ui::Body(40)});
  vip->PowerUpDescriptionPack = about.root;
}

// Builds the way in and the club's page. The welcome is the one dialog that starts shown; both its
// ENTER button and the back key lead to EnterBtnFunc, and the curtains wait hidden in VipMain's
// field.
void AddEntrance(const Ref<Object>& root, const Ref<VipMain>& vip) {
  const ui::DialogParts welcome =
      ui::Dialog(root, "Welcome", {.size = {940, 900}, .title = "VIP CLUB", .shown = true});
  ui::Label(welcome.body, "Welcome to the club, where the power bar doubles your wins.",
            {.at = {0, 160}, .box = {820, 260}, .style = ui::Body(44)});
  ui::Picture(welcome.body, "line_sets/0/crown", {.at = {0, -60}, .size = 200});
  ui::PushButton(welcome.body, "Enter", {.at = {0, -300}, .label = "ENTER", .beckons = true})
      ->OnPress(OPERATION(vip, EnterBtnFunc));
  vip->WelcomePack = welcome.root;
  vip->EnterBlackAnim = ui::HiddenGroup(welcome.body, "Black");
  // The back key walks in too, once: a second press must not start the entrance again.
  welcome.popup->back.Add(Listener(vip, [vip] {
    // The black cover doubles as the mark that the entrance is under way. It is looked up through
    // vip at the moment of the press, not when the listener is added.
    if (!IsShown(vip->EnterBlackAnim)) vip->EnterBtnFunc();
  }));
  Animate(Ref<Object>{ui::Fill(vip->EnterBlackAnim, Rgb(0x000000, 0.7f))}, motion::FadeIn(1.5f));
  ui::Spinner(vip->EnterBlackAnim, {0, -60}, 200);

  // Velvet from the floor of a tall screen to its top, under a pelmet; both part and go.
  vip->CurtansPack = ui::HiddenGroup(root, "Curtains");
  vip->CurtansPack->floats = true;  // over the buttons and the tournament's too; they take no touch
  constexpr float kParting = 1.6f;  // seconds
  for (const float side : {-1.f, 1.f}) {
    // Each curtain is half the tall canvas wide and centred a quarter out, so the inner edges meet
    // at x = 0. Sliding 560 outwards each, they leave a gap of 1120, wider than the pelmet's 1080.
    const Ref<Image> curtain = ui::Picture(vip->CurtansPack, "line_looks/vip/curtain",
                                           {.at = {side * kTallCanvas.x / 4, 0},
                                            .box = {kTallCanvas.x / 2, kTallCanvas.y},
                                            .mirrored = side > 0});
    Animate(Ref<Object>{curtain},
            motion::Keyframes({{0, Pose{}}, {kParting, Pose{.offset = {side * 560, 0}}}}));
  }
  const Ref<Object> pelmet = ui::Picture(vip->CurtansPack, "line_looks/vip/pelmet",
                                         {.at = {0, kCanvas.y / 2 - 130}, .box = {1080, 300}});
  pelmet->pin = Edge::Top;
  // The pelmet holds still for the first 0.96 of the 1.6 seconds, then rises 340 while the
  // curtains finish. That is more than its own height of 300, so it ends wholly above its starting
  // place.
  Animate(pelmet,
          motion::Keyframes(
              {{0, Pose{}}, {kParting * 0.6f, Pose{}}, {kParting, Pose{.offset = {0, 340}}}}));
  const ui::DialogParts stats =
      ui::Dialog(root, "Statistics", {.size = {900, 700}, .title = "YOUR CLUB"});
  ui::CloseWith(stats, OPERATION(vip, CloseStaticPanelFunc));
  ui::Label(stats.body, "Fill the bar, arm a power before you spin, and the win is paid again.",
            {.at = {0, 70}, .box = {800, 300}, .style = ui::Body(40)});
  // One press does both: it closes this page and opens the one about the power, so the two dialogs
  // do not stay open together.
  ui::PushButton(stats.body, "AboutPower",
                 {.at = {0, -200}, .size = {480, 130}, .label = "THE POWER"})
      ->OnPress(OPERATION(vip, CloseStaticPanelFunc), OPERATION(vip, PowerDescriptionPackFuncOpen));
  vip->StatisticPanel = stats.root;
  // The club's page comes by itself on entering, and again from here.
  ui::IconButton(root, "Club", {.at = {-455, 735}, .size = 130, .label = "CLUB", .icon = "ui/star"})
      ->OnPress(OPERATION(vip, OPenStaticPanelFunc));
}

}  // namespace

void BuildVipClub(const Ref<Object>& root) {
  // The machine comes first, since the club takes references from it below. The theme is filled by
  // position in the order of Theme's fields; its last two values set the logo higher and narrower
  // than the defaults of 650 and 800.
  const Ref<OrvikZevor> machine = BuildReelMachine(
      root, kVipSet,
      {"VIP CLUB", "vip", Rgb(0x2a1040), Rgb(0xff4d6d), "line_looks/vip", {0, 712}, 560});
  machine->iconsPerReel = 10;
  machine->iconsPerReelDifference = 2;
  const Ref<VipMain> vip = ui::Group(root, "VipMain")->Add<VipMain>();
  // VipMain shares the machine's own win gate and win text, so these are copied only after the
  // build has had its chance to set them.
  vip->GotAWinGate = machine->GotAWinGate;
  vip->PassingWinAmountTxt = machine->WinAmountfromMain;
  vip->PurchasedDOneGate = ui::Signal(root, "BalanceRefreshGate");
  vip->ViPPowerGateOPen = ui::Signal(root, "ViPPowerGateOPen");
  // Ties the power to single spins: pressing spin on the machine also calls the club's reset.
  machine->spinPressed.Add(OPERATION(vip, ResetVipPowerBySpinFunc));
  AddPowerBar(root, vip);
  AddEntrance(root, vip);
}

}  // namespace scenes::lines
