// What a machine bonus pays with: the result window, the curtain before it, the x2 and x3 objects
// of the buffalo machines and the fast bonus's chips.

#include <fmt/format.h>

#include "scenes/machine/pieces.h"
#include "scenes/videos/videos.h"
#include "slot/dialogs/departure.h"

namespace scenes {
namespace {

using QX::MachineBonus;
using QX::machine_bonus::kCells;

constexpr int kGoldChips = 3, kGreenChips = 6;  // cells 1 to 3 and 4 to 6; the rest are normal

// Cells count from 1 at the top left, while rows count from the bottom, hence the subtraction.
// With five reels and three rows, cell 7 has index 6, which gives column 1 and row 3 - 1 - 1 = 1,
// the middle one.
Vec2 CellAt(int cell) {
  const int index = cell - 1;
  return ReelWindow::Cell(index % QX::kReels, QX::kRows - 1 - index / QX::kReels);
}

// Over the reels while a result is on its way: the emblem dances and the coins gather.
void AddCurtain(const MachineScene& scene) {
  MachineBonus& bonus = scene.controller->machineBonus;
  const Ref<Object> curtain =
      ui::HiddenGroup(scene.layers.overReels, "Curtain", ReelWindow::kCentre);
  Animate(curtain, motion::FadeIn(0.3f));
  ui::Fill(curtain, kBlack.WithAlpha(0.55f), {0, 0}, ReelWindow::kSize - 40.f);
  ui::Rays(curtain, {{0, 40}, 900, scene.machine.theme.glow.WithAlpha(0.45f)});
  Animate(ui::Picture(curtain, scene.machine.Art("emblem"), {.at = {0, 60}, .size = 260}),
          motion::Bob(16, 0.7f) + motion::Pulse(0.05f, 0.35f));
  ui::CoinBurst(curtain, {0, 60}, 10);
  Animate(ui::Label(curtain, "BONUS WIN!", {{0, -170}, {800, 0}, ui::Title(84)}),
          motion::Pulse(0.06f, 0.6f));
  // Both fields refer to this one object, so showing or hiding it through either of them has the
  // same effect.
  bonus.curtain = curtain;
  scene.controller->WildbonusIcoSet[QX::bonus_icon::kCurtain] = curtain;
  // It is up until what it announces has been paid, so the player stays for it.
  scene.dialogs.departure->bonusSigns.push_back(curtain);
}

// The window component sits on the dialog's root, and the rest of the method fills in its fields:
// the amount text, the two buttons, the panel and the gate. It is handed to the bonus at the end,
// once all of them are set.
void AddWindow(const MachineScene& scene) {
  MachineBonus& bonus = scene.controller->machineBonus;
  const auto dialog = ui::Dialog(scene.layers.popups, "BonusResult",
                                 {
                                     .size = {900, 720},
                                     .title = "BONUS WIN",
                                     .icon = "ui/trophy",
                                 });
  const Ref<QX::FinalWinResultBufflo> window = dialog.root->Add<QX::FinalWinResultBufflo>();
  ui::Rays(dialog.body, {{0, 110}, 900});
  Animate(ui::Picture(dialog.body, scene.machine.Art("emblem"), {.at = {0, 170}, .size = 200}),
          motion::Bob(10, 1.2f));
  const Ref<Object> well =
      ui::Plate(dialog.body, "Amount", {{0, -30}, {760, 170}, ui::kWell, 60, 10});
  ui::Bulbs(well, {0, 0}, {748, 158}, 56, 4);
  window->PassingMutlplyBonusTotalFinal = ui::Label(well, "0", {{0, 2}, {680, 0}, ui::Gold(120)});
  ui::Sparkles(well, {0, 0}, {760, 200}, 10);
  const Ref<Button> collect = ui::PushButton(dialog.body, "Collect",
                                             {.at = {0, -250},
                                              .size = {400, 140},
                                              .label = "COLLECT",
                                              .icon = "ui/coin",
                                              .beckons = true});
  // The balance is brought up to date first and the window closes second. The dialog's back route
  // below adds the same two operations in the same order, so a change to one route belongs in the
  // other too.
  collect->OnPress(OPERATION(window, UpdateCOinsToMainBalance), OPERATION(window, CloseFunc));
  window->ButtonSet1 = collect;
  // The video button is built from the finished Collect button, so this has to come after it.
  window->ButtonSet2 = AddResultVideo(scene, dialog, window, collect);
  // Whichever way it closes, the shown balance catches up with what the result paid.
  dialog.popup->back.Add(OPERATION(window, UpdateCOinsToMainBalance));
  dialog.popup->back.Add(OPERATION(window, CloseFunc));
  window->MainWindowpanel = dialog.root;
  window->PurchaseDoneGate = scene.refreshGate;
  ui::SoundOnShow(dialog.root, "kit/payout");
  bonus.BuffaloWindow = window;
}

// An x2 or x3 over its cell: it pays when it appears, so it bursts at once.
ObjectTemplate MultiplierLook(int times) {
  // The number is captured by value because the template keeps the builder after this call has
  // returned; a reference to the parameter would dangle.
  return MakeTemplate(fmt::format("x{}", times), [times](Ref<Object> look) {
    // The look shrinks from 2.2 times its size while it fades in over 0.35 seconds. The pulse is
    // delayed by the same 0.35 seconds, so the two motions don't overlap; change both numbers
    // together.
    Animate(look,
            motion::Keyframes({{0, {.scale = Vec2{2.2f}, .alpha = 0}}, {0.35f, {}, ease::Back}}) +
                motion::After(0.35f, motion::Pulse(0.08f, 0.5f)));
    ui::Glow(look, {.size = 330, .color = (times == 3 ? ui::kRed : ui::kBlue).WithAlpha(0.8f)});
    ui::Plate(look, "Plate",
              {{0, 10}, Vec2{150}, times == 3 ? ui::kRed : ui::kBlue, ui::kRound, 8, true});
    ui::Label(look, fmt::format("x{}", times), {{0, 14}, {130, 0}, ui::Title(80)});
    const Ref<Object> tag = ui::Plate(look, "Win", {{0, -82}, {170, 54}, ui::kWell, ui::kRound, 4});
    const Ref<Text> win = ui::Label(tag, "", {{0, 1}, {150, 0}, ui::Gold(34)});
    ui::StarBurst(look, {0, 0}, times == 3 ? ui::kRed : ui::kGold);
    ui::SoundOnShow(look, "kit/wild-win");
    // The x3 component is wrapped in a Ref of the base type by hand, because both branches of the
    // conditional must come to one type.
    const Ref<QX::MultiplierBonusz> multiplier =
        times == 3 ? Ref<QX::MultiplierBonusz>{look->Add<QX::MultiplierBonusz3X>()}
                   : look->Add<QX::MultiplierBonusz>();
    // The tag's label starts empty; the component gets it here so that it can write the win.
    multiplier->PassingMutlplyBonusTotalFinal = win;
  });
}

}  // namespace

// The curtain and the window are needed by a machine bonus and by the multipliers alike, so either
// one is enough to build them. The layer and the two templates are added just for multipliers.
// Without a bonus or multipliers, nothing is built and the bonus's fields stay as they were.
void AddResultWindow(MachineScene& scene) {
  MachineBonus& bonus = scene.controller->machineBonus;
  const bool multipliers = scene.machine.features.multipliers;
  if (bonus.kind == MachineBonusKind::None && !multipliers) return;
  AddCurtain(scene);
  AddWindow(scene);
  if (!multipliers) return;
  bonus.multiplierLayer = ui::Group(scene.layers.overReels, "Multipliers", ReelWindow::kCentre);
  bonus.x2Template = MultiplierLook(2);
  bonus.x3Template = MultiplierLook(3);
}

// Works in two passes. The first builds a chip for each cell, gives it the component of its kind
// and sorts it into the normal or green list. The second gives each green chip the whole set of
// normal ones, which is complete only when the first pass has ended.
void AddChips(MachineScene& scene) {
  MachineBonus& bonus = scene.controller->machineBonus;
  std::array<Ref<Object>, QX::GreenChipAdd::kCells> normals;
  std::vector<Ref<QX::GreenChipAdd>> greens;
  for (int number = 1; number <= kCells; ++number) {
    // Gold is tested first and green excludes it, so exactly one kind holds for each number: 2 is
    // gold, 5 is green, 7 is normal.
    const bool gold = number <= kGoldChips, green = !gold && number <= kGreenChips;
    const Ref<Object> chip =
        ui::HiddenGroup(scene.layers.overReels, fmt::format("Chip{}", number), CellAt(number));
    Animate(chip,
            motion::Keyframes({{0, {.offset = {0, 260}, .alpha = 0}}, {0.35f, {}, ease::Bounce}}));
    ui::Glow(chip, {.size = 290, .color = (green ? ui::kGreen : ui::kGold).WithAlpha(0.6f)});
    ui::Picture(chip,
                gold    ? "machines/bonus/chip-gold"
                : green ? "machines/bonus/chip-green"
                        : "machines/bonus/chip",
                {.size = 170});
    // One label serves two holders: the bonus's text array and, further down, the chip's own
    // component.
    const Ref<Text> label = bonus.LuxeryLifeBonusSystemText[number - 1] =
        ui::Label(chip, "", {{0, 0}, {110, 0}, ui::Heading(44)});
    ui::SoundOnShow(chip, "kit/chip-benefit");
    // Exactly one of the three branches below sets this, so it is not null when the label is
    // handed to it.
    Ref<QX::ChipAdd> adds;
    if (gold) adds = chip->Add<QX::GoldChipsAdd>();
    if (!gold && !green) adds = chip->Add<QX::NormalChipAdd>();
    if (green) {
      const Ref<QX::GreenChipAdd> doubles = chip->Add<QX::GreenChipAdd>();
      // Ids run from 1: cells 4, 5 and 6 become 1, 2 and 3. The second pass subtracts 1 again
      // wherever an id is used as an index.
      doubles->GreenSymbolId = number - kGoldChips;
      greens.push_back(doubles);
      adds = doubles;
    } else if (!gold) {
      // Cell 7 is the first normal chip and goes to index 7 - 6 - 1 = 0; cell 15 goes to index 8.
      normals[number - kGreenChips - 1] = chip;
    }
    adds->GreenValuePasstxt = label;
    bonus.LuxeryLifeBonusSystemIcons[number - 1] = chip;
    bonus.chips[number - 1] = adds;
  }
  // Each green chip sends a green frog hopping over the normal chips that have landed.
  for (const Ref<QX::GreenChipAdd>& green : greens) {
    green->PassingNormalSymbolsSet = normals;
    auto& hops = green->PassingDragSymbolsSet[green->GreenSymbolId - 1];
    // The order of the hops, as indices into the nine normal cells. Each of 0 to 8 appears once,
    // so no chip is skipped or visited twice. The first entry, 6, means cell 6 + 1 + 6 = 13.
    constexpr std::array kVisits{6, 7, 8, 2, 5, 3, 0, 1, 4};
    for (int visit = 0; visit < QX::GreenChipAdd::kCells; ++visit) {
      const Vec2 at = CellAt(kGreenChips + 1 + kVisits[visit]);
      const Ref<Object> hop = ui::HiddenGroup(scene.layers.overReels, "Hop", at);
      AnimateOnce(hop, 0.7f,
                  motion::Keyframes({{0, {.offset = {0, 0}}},
                                     {0.3f, {.offset = {0, 70}}, ease::Out},
                                     {0.6f, {}, ease::Bounce}}));
      ui::Picture(hop, "machines/bonus/hopper", {.at = {0, 40}, .size = 110});
      // Stored by turn and not by cell, so running through the array in order plays the route.
      hops[visit] = hop;
    }
    const Ref<QX::DragSymbolAnim> settle = green->object().Add<QX::DragSymbolAnim>();
    // The settled frog is a child of its green chip, so it appears only while that chip does and
    // its position is relative to the chip.
    const Ref<Object> frog = ui::HiddenGroup(Ref<Object>{&green->object()}, "Settled");
    Animate(frog, motion::PopIn(0.4f) + motion::After(0.4f, motion::Pulse(0.08f, 0.6f)));
    ui::Picture(frog, "machines/bonus/hopper", {.size = 150});
    settle->SymbolPass[green->GreenSymbolId - 1] = frog;
    settle->DrahSymbolsOBJ[green->GreenSymbolId - 1] = frog;
    settle->PassNormalSymbols = normals;
    for (int index = 0; index < QX::GreenChipAdd::kCells; ++index) {
      // Because the frog belongs to the chip, each target is an offset from the chip and not a
      // place on the reels. From the chip in cell 4 to cell 7 that is two columns to the left and
      // one row down.
      settle->points[index] = CellAt(kGreenChips + 1 + index) - green->object().position;
    }
  }
}

}  // namespace scenes
