// The machine bonus on the reels: its teasers, its cells, and the frame that counts its games.

#include <fmt/format.h>

#include "core/keys.h"
#include "core/number_text.h"
#include "scenes/machine/pieces.h"
#include "slot/dialogs/departure.h"

namespace scenes {
namespace {

using QX::MachineBonus;
using QX::machine_bonus::kCells;
namespace cell = QX::bonus_cell;
namespace icon = QX::vamp_icon;

constexpr Vec2 kFrameAt{0, 262}, kFrameSize{1000, 80};  // over the status strip
constexpr float kCellSize = 176;
constexpr float kIntroSeconds = 2.2f;

// Cell n of the overlay: the top row from the left is 1 to 5, the bottom row 11 to 15.
Vec2 CellAt(int cell) {
  const int index = cell - 1;
  // Rows count from the bottom, so the row is turned over: cell 1 gets the highest row, and cell
  // 15 gets column 4 of row 0.
  return ReelWindow::Cell(index % QX::kReels, QX::kRows - 1 - index / QX::kReels);
}

// The line that the intro card shows under the number of games. The views point at string
// literals, so they stay valid after the return.
std::string_view Promise(MachineBonusKind kind) {
  using enum MachineBonusKind;
  switch (kind) {
    case RandomMultiplier:
      return "Every win pays x3 to x9 more";
    case RisingMultiplier:
      return "The multiplier climbs each game";
    case LockedTimesFive:
      return "Locked symbols pay x5";
    case RevealedCells:
      return "The temple uncovers a fortune";
    case Shells:
      return "Find three shells to lock symbols";
    case Vault:
      return "Each locked cell fills the vault";
    case FastChips:
      return "Collect chips: gold and green pay more";
    // A kind without a case of its own gets this general line, so a newly added kind compiles
    // without a promise that fits it.
    default:
      return "Locked symbols multiply your wins";
  }
}

// The bonus meter at the strip's left end: five lamps with the machine's emblem light up as the
// bonus comes near, and all five start it. What the strip says stays beside it.
void AddTeasers(const MachineScene& scene) {
  constexpr float kLamp = 50, kBetweenLamps = 60;
  // The strip's centre is the origin, so everything in the meter is measured from this left edge.
  // The first lamp stands at left + 135 and the fifth at left + 375.
  const float left = -place::kStatusSize.x / 2;
  auto& teasers = scene.controller->LongVampIConsSymbols;
  const Ref<Object> meter = ui::Group(scene.layers.status, "BonusMeter", place::kStatus);
  ui::Label(meter, "BONUS", {{left + 53, 1}, {90, 0}, ui::Gold(34)});
  ui::Fill(meter, ui::kGold.WithAlpha(0.35f), {left + place::kMeterWidth, 0}, {3, 44});
  for (int index = 0; index < QX::machine_bonus::kTeasers; ++index) {
    const Vec2 at{left + 135 + index * kBetweenLamps, 0};
    // An unlit socket shows where each lamp will light.
    ui::Picture(meter, scene.machine.Art("emblem"),
                {.at = at, .size = kLamp - 8, .tint = kWhite.WithAlpha(0.22f)});
    const Ref<Object> teaser = ui::HiddenGroup(meter, fmt::format("Teaser{}", index), at);
    // The lamp is a child of the teaser so that the two jobs stay apart: the teaser is shown or
    // hidden as a whole, while the animator on it moves just the lamp.
    const Ref<Object> lamp = ui::Group(teaser, "Lamp");
    ui::Glow(lamp, {.size = 96, .color = scene.machine.theme.glow.WithAlpha(0.8f)});
    ui::Picture(lamp, scene.machine.Art("emblem"), {.size = kLamp});
    const Ref<Animator> animator = teaser->Add<Animator>();
    animator->AddState({.name = "Idle", .tracks = {{lamp, motion::PopIn(0.3f)}}});
    animator->AddState({.name = "Lit", .tracks = {{lamp, motion::Pulse(0.14f, 0.5f)}}});
    // Raising PassLongVamp turns the lamp from its pop-in to a steady pulse.
    animator->WhenFlag("PassLongVamp", true, "Lit");
    ui::SoundOnShow(teaser, "kit/chime");
    teasers[icon::kTeasers + index] = teaser;
  }
}

// One card serves both ends of a run. Its two labels are created empty and are filled each time
// the card is shown.
void AddIntro(const MachineScene& scene) {
  MachineBonus& bonus = scene.controller->machineBonus;
  const Ref<Object> intro =
      ui::HiddenGroup(scene.layers.celebration, "BonusIntro", ReelWindow::kCentre + Vec2{0, 30});
  // The card starts to leave at 2.2 - 0.3 = 1.9 seconds, so its exit ends exactly with the whole
  // animation. A longer exit needs the same change in both numbers.
  AnimateOnce(intro, kIntroSeconds,
              motion::PopIn() + motion::After(kIntroSeconds - 0.3f, motion::PopOut(0.3f)));
  ui::Rays(intro, {{0, 40}, 1100, scene.machine.theme.glow.WithAlpha(0.5f)});
  const Ref<Object> card =
      ui::Plate(intro, "Card", {{0, 0}, {860, 420}, scene.machine.theme.panel, 60, 10, true});
  ui::Picture(card, scene.machine.Art("emblem"), {.at = {0, 230}, .size = 230});
  const Ref<Text> title = ui::Label(card, "", {{0, 30}, {780, 0}, ui::Title(96)});
  const Ref<Text> line = ui::Label(card, "", {{0, -110}, {760, 0}, ui::Heading(46)});
  ui::StarBurst(intro, {0, 0});
  ui::SoundOnShow(intro, "kit/bonus-start");
  // The kind is copied now, so it must be set before this method runs. The number of games is
  // instead read through the reference at each showing.
  const MachineBonusKind kind = bonus.kind;
  WhenShown(intro, [&bonus, kind, title, line] {
    // The run's state picks the text, so a run must be started, or ended, before the card is
    // shown; otherwise it announces the wrong end.
    if (bonus.RunOn()) {
      title->SetText(fmt::format("{} BONUS GAMES", bonus.GamesLeft()));
      line->SetText(std::string{Promise(kind)});
    } else {
      title->SetText("BONUS COMPLETE");
      line->SetText("Back to the reels");
    }
  });
  scene.controller->LongVampIConsSymbols[icon::kIntro] = intro;
}
// A locked symbol: the machine's emblem on a lit plate, with the multiplier it pays by.
void AddLockedCell(const MachineScene& scene, int number) {
  MachineBonus& bonus = scene.controller->machineBonus;
  const MachineFile::Theme& theme = scene.machine.theme;
  const Ref<Object> locked =
      ui::HiddenGroup(scene.layers.overReels, fmt::format("Cell{}", number), CellAt(number));
  ui::Glow(locked, {.size = 300, .color = theme.glow.WithAlpha(0.6f)});
  ui::Plate(locked, "Plate", {{0, 0}, Vec2{kCellSize}, theme.accent, 30, 8, true});
  ui::Picture(locked, scene.machine.Art("emblem"), {.at = {0, 14}, .size = 136});
  // The volcano always pays five times, and each of the temple's cells adds its own amount.
  const Ref<Text> label = ui::Label(locked, "", {{0, -58}, {150, 0}, ui::Gold(50)});
  // This text is fixed here, though the label is still registered below like those of the other
  // multiplying kinds.
  if (bonus.kind == MachineBonusKind::LockedTimesFive) label->SetText("x5");
  // The temple's label is written once and isn't registered, so for this kind its slot in the text
  // array is not set here.
  if (bonus.kind == MachineBonusKind::RevealedCells) {
    label->SetText(QX::machine_bonus::ChipLabel(QX::machine_bonus::kRevealPerCell));
  } else {
    bonus.LuxeryLifeBonusSystemText[number - 1] = label;
  }
  const Ref<Animator> animator = Animate(
      locked, motion::Keyframes({{0, {.scale = Vec2{1.6f}, .alpha = 0}}, {0.3f, {}, ease::Back}}));
  // PassGT shakes the cell for 0.3 seconds and then returns it to Idle, ready for the next strike.
  animator->AddState(
      {.name = "Struck", .motion = motion::Shake(6), .length = 0.3f, .next = "Idle"});
  animator->WhenFlag("PassGT", true, "Struck");
  ui::SoundOnShow(locked, "kit/pop");
  // Cell numbers start at 1 and the array at 0. AddChips fills the same slots for the chip kind,
  // so a machine gets either locked cells or chips.
  bonus.LuxeryLifeBonusSystemIcons[number - 1] = locked;
}

// Across the status strip while a run is on: the games left and what a win is paid by.
Ref<Object> AddRunFrame(const MachineScene& scene) {
  // Builds the frame with its games counter and badge, registers them with the bonus and the
  // controller, and returns the frame so that the ladder, shells, vault and last-press plate can
  // be attached to it.
  MachineBonus& bonus = scene.controller->machineBonus;
  const MachineFile::Theme& theme = scene.machine.theme;
  const Ref<Object> frame = ui::HiddenGroup(scene.layers.status, "BonusRun", kFrameAt);
  Animate(frame, motion::FadeIn(0.25f));
  ui::Plate(frame, "Plate", {{0, 0}, kFrameSize, theme.accent, ui::kRound, 5, true});
  ui::Halo(frame, {0, 0}, kFrameSize, theme.glow);
  ui::Label(frame, "GAMES", {{-420, 1}, {120, 0}, ui::Heading(30)});
  bonus.VampFreeSpinsCount = ui::Label(frame, "", {{-320, 1}, {90, 0}, ui::Gold(56)});
  const Ref<Object> badge = ui::HiddenGroup(frame, "Badge", {400, 0});
  Animate(badge, motion::PopIn(0.3f) + motion::After(0.3f, motion::Pulse(0.06f, 0.8f)));
  ui::Plate(badge, "Plate", {{0, 0}, {170, 96}, ui::kRed, ui::kRound, 6, true});
  bonus.VampMultoplyTextPass = ui::Label(badge, "", {{0, 2}, {150, 0}, ui::Gold(56)});
  scene.controller->LongVampIConsSymbols[icon::kBadge] = badge;
  scene.controller->LongVampIConsSymbols[icon::kRunFrame] = frame;
  // What the temple gathers is shown in place of a multiplier.
  if (bonus.kind == MachineBonusKind::RevealedCells) {
    // The badge was registered just above, so both references are taken back. For this kind the
    // multiplier text and the badge slot are null, and whatever reads them has to allow for that;
    // the badge itself stays hidden on the frame.
    bonus.VampMultoplyTextPass = nullptr;
    scene.controller->LongVampIConsSymbols[icon::kBadge] = nullptr;
    const Ref<Text> gathered = ui::Label(frame, "", {{330, 1}, {300, 0}, ui::Gold(44)});
    ui::EachFrame(
        frame, [&bonus, gathered] { gathered->SetText("+" + AmountText(bonus.GatheredAmount())); });
  }
  return frame;
}

// Over the frame once every game is played: what the next press does, here and at the way back.
void AddLastPress(const MachineScene& scene, const Ref<Object>& frame) {
  MachineBonus& bonus = scene.controller->machineBonus;
  const bool chips = bonus.kind == MachineBonusKind::FastChips;
  const Ref<Object> last = ui::HiddenGroup(frame, "LastPress");
  ui::Plate(last, "Plate", {{0, 0}, kFrameSize, scene.machine.theme.accent, ui::kRound, 5, true});
  Animate(
      Ref<Object>{ui::Label(last, chips ? "SPIN TO COLLECT THE CHIPS" : "NEXT SPIN ENDS THE BONUS",
                            {{0, 1}, {900, 0}, ui::Gold(48)})},
      motion::Pulse(0.05f, 0.8f));
  // No game is left for the multiplier to pay.
  const Ref<Object> badge = scene.controller->LongVampIConsSymbols[icon::kBadge];
  // Checked each frame, so the plate follows the bonus's state without being told. The badge is
  // just hidden here; showing it again for a later run is left to whoever holds its slot.
  ui::EachFrame(frame, [&bonus, last, badge] {
    SetShown(last, bonus.EndsAtNextPress());
    if (bonus.EndsAtNextPress()) Hide(badge);
  });
  // Pairs the plate with the sentence that explains it, so the departure dialog can speak of the
  // last press as the plate does.
  scene.dialogs.departure->reasons.push_back(
      {last, chips ? "One more spin ends the bonus and pays its chips."
                   : "One more spin ends the bonus, and then the way is open."});
}

// Reels, frame and banner: how the reels look while the run is on.
void AddRunDressing(const MachineScene& scene) {
  // Builds each piece out of sight and puts it in the slot through which the bonus reaches it.
  MachineBonus& bonus = scene.controller->machineBonus;
  const MachineFile::Theme& theme = scene.machine.theme;
  const Ref<Object> tint = ui::Fill(scene.layers.overReels, theme.glow.WithAlpha(0.12f),
                                    ReelWindow::kCentre, ReelWindow::kSize - 70.f);
  // Unlike a hidden group, a fill is created visible, so it needs this call; the same goes for the
  // halo and the flash below.
  Hide(tint);
  bonus.ReelCoverBlackShaderCommon = tint;
  auto& icons = bonus.LuxeryLifeBonusSystemIcons;
  icons[cell::kBonusFrame] =
      ui::Halo(scene.layers.overReels, ReelWindow::kCentre, ReelWindow::kSize - 20.f, theme.glow);
  Hide(icons[cell::kBonusFrame]);
  // The games gained are the difference of the two settings: for example, at 5 and to 8 would give
  // "+3 BONUS GAMES". The banner's text is fixed here and isn't updated later.
  const int extra = scene.machine.features.extraGames.to - scene.machine.features.extraGames.at;
  icons[cell::kExtraFlash] = ui::Flash(scene.layers.celebration, theme.glow, 0.6f);
  Hide(icons[cell::kExtraFlash]);
  const Ref<Object> banner =
      ui::HiddenGroup(scene.layers.celebration, "ExtraGames", ReelWindow::kCentre + Vec2{0, 220});
  // The exit starts at 2.2 seconds and takes 0.3, which fills the 2.5 seconds of the animation.
  AnimateOnce(banner, 2.5f, motion::PopIn() + motion::After(2.2f, motion::PopOut(0.3f)));
  ui::Ribbon(banner, fmt::format("+{} BONUS GAMES", extra), {0, 0}, 760, ui::kGreen);
  ui::StarBurst(banner, {0, 0});
  ui::SoundOnShow(banner, "kit/bonus-banner");
  icons[cell::kExtraBanner] = banner;
  const Ref<Object> emblem =
      ui::HiddenGroup(scene.layers.overReels, "Emblem", ReelWindow::kCentre + Vec2{0, 300});
  Animate(emblem, motion::PopIn(0.35f) + motion::Bob(8, 1.6f));
  ui::Picture(emblem, scene.machine.Art("emblem"), {.size = 150});
  icons[cell::kEmblem] = emblem;
}

}  // namespace

// The kind and the extra games are copied from the machine's file first, because the methods
// called below read the kind from the bonus and not from the file.
void AddMachineBonus(MachineScene& scene) {
  MachineBonus& bonus = scene.controller->machineBonus;
  bonus.kind = scene.machine.features.machineBonus;
  bonus.extraGames = scene.machine.features.extraGames;
  // Comes before the test for None, since a machine with multipliers but no bonus of its own still
  // needs the result window.
  AddResultWindow(scene);
  if (bonus.kind == MachineBonusKind::None) return;
  AddTeasers(scene);
  AddRunDressing(scene);
  if (bonus.kind == MachineBonusKind::FastChips) {
    AddChips(scene);
  } else {
    for (int number = 1; number <= kCells; ++number) AddLockedCell(scene, number);
  }
  // The frame has to exist before the kind's own dressing, which hangs on it, and before
  // AddLastPress, which reads the badge that it registers.
  const Ref<Object> frame = AddRunFrame(scene);
  if (bonus.kind == MachineBonusKind::RisingMultiplier) AddLadder(scene, frame);
  if (bonus.kind == MachineBonusKind::Shells) AddShells(scene, frame);
  if (bonus.kind == MachineBonusKind::Vault) AddVault(scene, frame);
  // This multiplier doesn't change, so the badge gets its text once, here.
  if (bonus.kind == MachineBonusKind::LockedTimesFive) SetText(bonus.VampMultoplyTextPass, "x5");
  AddLastPress(scene, frame);
  AddIntro(scene);
  // While the run's frame is up it counts as a sign of a bonus for the departure dialog, just as
  // the curtain does.
  scene.dialogs.departure->bonusSigns.push_back(
      scene.controller->LongVampIConsSymbols[icon::kRunFrame]);
}

}  // namespace scenes
