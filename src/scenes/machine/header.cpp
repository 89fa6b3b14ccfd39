// Everything above the status strip: backdrop, logo, jackpots and the top bar.

#include <fmt/format.h>

#include "core/number_text.h"
#include "scenes/machine/pieces.h"

namespace scenes {
namespace {

// Returns the text of the amount, not the plate, because the amount is what changes later. All
// measures are shares of the plate's size: on the 680 wide GRAND plate the name is centred at
// -217.6 and 170 wide, the amount at 95.2 and 408 wide, which leaves about 24 between them.
Ref<Text> JackpotPlate(const Ref<Object>& parent, const std::string& name, int amount,
                       const ui::PlateOptions& look) {
  const Vec2 size = look.size;
  const Color edge = Mix(look.color, kBlack, 0.75f);
  const Ref<Object> plate =
      ui::Plate(parent, name, {look.at, size, look.color, ui::kRound, 6, true});
  ui::Label(plate, name,
            {{-size.x * 0.32f, 1}, {size.x * 0.25f, 0}, ui::Heading(size.y * 0.43f, edge)});
  return ui::Label(plate, AmountText(amount),
                   {{size.x * 0.14f, 1}, {size.x * 0.6f, 0}, ui::Gold(size.y * 0.66f, edge)});
}

void AddJackpots(MachineScene& scene) {
  // Sets the amounts that the plates show when they are built. The three texts go into
  // scene.jackpots in the order grand, major, minor.
  constexpr QX::JackpotPrizes kSeeds{12'652'387, 560'341, 96'872};
  const Ref<Object> plates = ui::Group(scene.layers.header, "Jackpots");
  scene.jackpots = {
      plates, JackpotPlate(plates, "GRAND", kSeeds.grand, {{0, 444}, {680, 98}, ui::kRed}),
      JackpotPlate(plates, "MAJOR", kSeeds.major, {{-256, 346}, {488, 78}, ui::kViolet}),
      JackpotPlate(plates, "MINOR", kSeeds.minor, {{256, 346}, {488, 78}, ui::kBlue})};
}

// All the sets lie at the same spot on the plate and start hidden, so one should be shown at a
// time. The shift of 74 to the right leaves the left end to the meter at -290.
Ref<Object> PrizeSet(const Ref<Object>& plate, std::string name, const QX::JackpotPrizes& prizes) {
  const Ref<Object> set = ui::HiddenGroup(plate, std::move(name), {74, 0});
  Animate(set, motion::PopIn(0.25f));
  ui::Label(
      set,
      fmt::format("<color=#ff8a96>{}</color>   <color=#dcb0ff>{}</color>   "
                  "<color=#8fd0ff>{}</color>",
                  AmountText(prizes.grand), AmountText(prizes.major), AmountText(prizes.minor)),
      {.box = {540, 0}, .style = ui::Heading(34)});
  return set;
}

// In the colours of the three jackpot plates below it.
void AddMagicPrizes(MachineScene& scene) {
  using Tiers = QX::JackpotTiers;
  const Ref<Object> plate =
      ui::Plate(scene.layers.header, "MagicPrizes",
                {.at = {0, 528}, .size = {760, 56}, .radius = ui::kRound, .rim = 4});
  // An empty group that marks the meter's place; it is kept in the scene to be filled.
  scene.magicMeter = ui::Group(plate, "MagicMeter", {-290, 0});
  Tiers& tiers = scene.controller->jackpotTiers;
  tiers.PrizeSetSmall = PrizeSet(plate, "Small", Tiers::kSmall);
  tiers.PrizeSetDefult = PrizeSet(plate, "Default", Tiers::kDefault);
  tiers.PrizeSetHuge = PrizeSet(plate, "Huge", Tiers::kHuge);
}

}  // namespace

void AddHeader(MachineScene& scene) {
  const bool magic = scene.machine.features.magicPicks;
  ui::Backdrop(scene.layers.backdrop, scene.machine.Art("backdrop"));
  // With magic picks the logo moves up by 26 and shrinks from 820 to 690, which makes room for the
  // strip of prizes between it and the GRAND plate.
  scene.logo = ui::Group(scene.layers.header, "Logo", place::kLogo + Vec2{0, magic ? 26 : 0});
  ui::Picture(scene.logo, scene.machine.Art("logo"), {.size = magic ? 690.f : 820.f});
  ui::Sparkles(scene.logo, {0, -60}, {680, 130}, 2);
  Animate(scene.logo, motion::Pulse(0.015f, 3.2f));
  AddJackpots(scene);
  if (magic) AddMagicPrizes(scene);
}

// Needs the controller, the timer and the bridge to be in the scene already, since their members
// are bound or filled here. Shop and menu buttons are kept in the controller; Home goes straight
// to the timer and isn't stored.
void AddTopBar(MachineScene& scene) {
  const auto& controller = scene.controller;
  const Ref<Object> bar = ui::TopBar(scene.layers.hud);
  ui::BarButton(bar, "Home", ui::kTopLeftSlot, "ui/house")
      ->OnPress(OPERATION(scene.timer, BacktoMenuButton));
  scene.bridge->TotalWinBalance = ui::BalanceMeter(bar);
  controller->btnBuy =
      ui::RoundButton(bar, "Shop", {.at = ui::kBalancePlus, .size = 92, .icon = "ui/plus"});
  controller->btnBuy->OnPress(OPERATION(controller, OnButtonShop));
  controller->btnMenu = ui::BarButton(bar, "Options", ui::kTopRightSlot, "ui/gear");
  controller->btnMenu->OnPress(OPERATION(controller, OnButtonOption));
}

// Places the button in the header layer; the overload below does the building.
Ref<Button> SideButton(const MachineScene& scene, std::string name,
                       const ui::RoundButtonOptions& options) {
  return SideButton(scene.layers.header, std::move(name), options);
}

Ref<Button> SideButton(const Ref<Object>& parent, std::string name,
                       const ui::RoundButtonOptions& options) {
  Ref<Button> button = ui::BareButton(parent, std::move(name), options.at, {0, 0});
  const Ref<Object> face = ui::FaceOf(button);
  // Plate and icon follow options.size, but the label's place and width are fixed. At size 100 the
  // plate reaches from -42 to 58, so the label at -44 lies across its lower rim; a much larger
  // plate would leave the label inside it.
  ui::Plate(face, "Plate", {{0, 8}, Vec2{options.size}, options.color, ui::kRound, 6, true});
  ui::Picture(face, options.icon, {.at = {0, 12}, .size = options.size * 0.7f});
  ui::Label(face, options.label, {{0, -44}, {136, 0}, ui::Heading(29)});
  return button;
}

}  // namespace scenes
