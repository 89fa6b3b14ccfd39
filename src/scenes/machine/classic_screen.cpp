// What three bonus symbols bring: the banner, and the animal free spins with their panels.

#include <fmt/format.h>

#include "scenes/machine/bonus_pieces.h"
#include "scenes/machine/reel_window.h"

namespace scenes {
namespace {

// Builds the shared opening of a three-symbol bonus and, on animal machines, the free games' start
// panel, result panel and counter strip. AddClassicBonus is the entry: it sets the flags and the
// music from the machine's features, adds the blackout, banner and flash, and stops there unless
// the bonus is the animal one. The parts are handed to the controller and its classic and animal
// members, which hold the references for later use. Buttons report back as operations on the
// controller.
constexpr std::array<std::string_view, 5> kAnimals{
    "bonus/lion", "bonus/elephant", "bonus/tiger-face", "bonus/zebra", "bonus/gorilla"};

// Over the reels from 2.5 s after the trigger until the bonus opens.
Ref<Object> BonusBanner(const MachineScene& scene) {
  const Ref<Object> banner =
      ui::HiddenGroup(scene.layers.celebration, "BonusBanner", ReelWindow::kCentre);
  ui::Rays(banner, {.size = 1100});
  const Ref<Text> title = ui::Ribbon(banner, "BONUS!", {0, 0}, 760, ui::kRed);
  title->SetStyle(ui::Title(120, Rgb(0x4a0612)));
  // The banner grows from a fifth of its size to full size in 0.35 s, overshooting a little
  // through the Back ease, while a slight pulse runs along.
  Animate(banner, motion::Keyframes({{0, {.scale = Vec2{0.2f}}}, {0.35f, {}, ease::Back}}) +
                      motion::Pulse(0.04f, 0.9f));
  ui::StarBurst(banner, {0, 0});
  ui::Sparkles(banner, {0, 0}, {900, 400}, 10);
  return banner;
}

// The blackout dims the machine behind the banner; the flash lights up the whole screen.
void AddBlackout(const MachineScene& scene, QX::ClassicBonus& classic) {
  classic.BlackoutAnimShder2020Pass = ui::Fill(scene.layers.celebration, Rgb(0x0a0214, 0.55f));
  Hide(classic.BlackoutAnimShder2020Pass);
}

void AddFlash(const MachineScene& scene, QX::ClassicBonus& classic) {
  classic.CommonFlasher2020PAss =
      ui::Flash(scene.layers.celebration, ui::kGold.WithAlpha(0.6f), 0.5f);
  Hide(classic.CommonFlasher2020PAss);
}

void Parade(const Ref<Object>& parent, float y, float size) {
  for (std::size_t i = 0; i < kAnimals.size(); ++i) {
    // Subtracting 2 centres the five animals on the parent. At size 150 the step is 157.5, so they
    // stand from -315 to 315; a different number of animals needs a different middle.
    const float x = (static_cast<float>(i) - 2) * size * 1.05f;
    // Each animal starts its bob 0.18 s apart from its neighbour, so the row moves as a wave and
    // not as a block.
    Animate(ui::Picture(parent, kAnimals[i], {.at = {x, y}, .size = size}),
            motion::Bob(12, 0.9f, static_cast<float>(i) * 0.18f));
  }
}

Ref<Object> StartPanel(const MachineScene& scene) {
  const auto& controller = scene.controller;
  const auto dialog =
      ui::Dialog(scene.layers.popups, "AnimalStart",
                 {.size = {940, 820}, .title = "ANIMAL FREE SPINS", .ribbon = ui::kOrange});
  ui::Rays(dialog.body, {{0, 170}, 900, ui::kGold.WithAlpha(0.35f)});
  Parade(dialog.body, 190, 150);
  // The number comes from the constant in the rules, so the panel cannot promise a different
  // count.
  ui::Label(dialog.body, fmt::format("{} FREE GAMES", QX::AnimalBonus::kGames),
            {{0, 20}, {800, 0}, ui::Title(84)});
  ui::Label(dialog.body,
            "The reels spin by themselves and every win is yours. Games count from the first win.",
            {{0, -110}, {800, 130}, ui::Body(38, ui::kLilac)});
  ui::PushButton(dialog.body, "Start",
                 {.at = {0, -270}, .size = {460, 140}, .label = "START", .beckons = true})
      ->OnPress(OPERATION(controller, FreeBonusSPinSTartFUnc));
  // Back starts the games just as the button does, so the panel cannot be left with the bonus
  // still waiting.
  dialog.popup->back.Add(OPERATION(controller, FreeBonusSPinSTartFUnc));
  ui::SoundOnShow(dialog.root, "kit/bonus-banner");
  return dialog.root;
}

Ref<Object> ResultPanel(const MachineScene& scene, QX::AnimalBonus& animal) {
  const auto& controller = scene.controller;
  const auto dialog = ui::Dialog(
      scene.layers.popups, "AnimalResult",
      {.size = {900, 760}, .title = "SAFARI COMPLETE", .icon = "ui/trophy", .ribbon = ui::kOrange});
  Parade(dialog.body, 200, 120);
  ui::Label(dialog.body, "YOUR FREE GAMES WON", {{0, 80}, {760, 0}, ui::Heading(48)});
  // The label is kept in the animal bonus, which needs it to put the real total in place of the
  // zero.
  animal.resultTotal = ui::Label(dialog.body, "0", {{0, -40}, {780, 0}, ui::Gold(120)});
  Animate(animal.resultTotal, motion::PopIn(0.4f) + motion::Pulse(0.04f, 1.2f));
  // This tells the player that the wins were credited as they fell; the words must change if the
  // payment ever moves to the closing of this panel.
  ui::Label(dialog.body, "Already in your balance", {{0, -140}, {700, 0}, ui::Caption(34)});
  ui::PushButton(dialog.body, "Done",
                 {.at = {0, -250}, .size = {440, 140}, .label = "GREAT!", .beckons = true})
      ->OnPress(OPERATION(controller, FreeBonusSPinENDFUnc));
  dialog.popup->back.Add(OPERATION(controller, FreeBonusSPinENDFUnc));
  ui::SoundOnShow(dialog.root, "kit/finale");
  return dialog.root;
}

// Games left and their total, over the status strip while they play.
Ref<Object> Strip(const MachineScene& scene, QX::AnimalBonus& animal) {
  // It has the strip's own place and size, so it covers the machine's status completely while
  // shown. The positions inside it count from its centre.
  const Ref<Object> strip =
      ui::Plate(scene.layers.bonusScreens, "AnimalGames",
                {place::kStatus, place::kStatusSize, ui::kOrange, ui::kRound, 4});
  ui::Picture(strip, "bonus/lion", {.at = {-458, 0}, .size = 78});
  ui::Label(strip, "GAMES LEFT", {{-250, 1}, {230, 0}, ui::Heading(34), Align::Right});
  animal.BonusFreeSpinCountAnimal =
      ui::Label(strip, "", {{-70, 1}, {110, 0}, ui::Gold(46), Align::Left});
  ui::Label(strip, "WON", {{90, 1}, {110, 0}, ui::Heading(34), Align::Right});
  animal.TotalANimalBonusWInsPass =
      ui::Label(strip, "0", {{300, 1}, {300, 0}, ui::Gold(46), Align::Left});
  Hide(strip);
  return strip;
}

}  // namespace

void AddClassicBonus(MachineScene& scene) {
  // The controller is dereferenced at once, so it must exist before this is called.
  QX::SceneSlotGame& controller = *scene.controller;
  const MachineFile::Features& features = scene.machine.features;
  QX::ClassicBonus& classic = controller.classic;
  classic.animalMachine = features.classicBonus == ClassicBonusKind::Animal;
  classic.machineBonusMachine = features.machineBonus != MachineBonusKind::None;
  // Every kind other than Animal gets the chips track, including a machine with no classic bonus.
  classic.music = classic.animalMachine ? "music/bonus-animal" : "music/bonus-chips";
  // The order sets the layers within the celebration: the blackout at the back, the banner over
  // it, the flash on top.
  AddBlackout(scene, classic);
  classic.PassBonusFireText = BonusBanner(scene);
  AddFlash(scene, classic);
  // On other machines the panels and the strip below are never built here, so their references are
  // not set by this function.
  if (!classic.animalMachine) return;
  QX::AnimalBonus& animal = controller.animal;
  // Despite its name, this member holds the start panel; the result panel goes to the controller
  // on the next line.
  animal.BonusResultPanelANimal = StartPanel(scene);
  controller.BonusResultPanelFInal = ResultPanel(scene, animal);
  // The result panel joins the controller's spinHolds and the start panel does not. It has to be
  // assigned first, or an empty reference would be added.
  controller.spinHolds.push_back(controller.BonusResultPanelFInal);
  animal.Strip = Strip(scene, animal);
}

}  // namespace scenes
