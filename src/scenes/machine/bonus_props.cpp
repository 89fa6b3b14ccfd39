// What some machines add to their run's frame: the ladder, the shells, the vault.

#include <fmt/format.h>

#include "core/number_text.h"
#include "scenes/machine/pieces.h"

namespace scenes {

using QX::MachineBonus;
namespace cell = QX::bonus_cell;

// The rising multiplier's ladder: a rung for each step, the latest one lit.
void AddLadder(const MachineScene& scene, const Ref<Object>& frame) {
  MachineBonus& bonus = scene.controller->machineBonus;
  constexpr int kTop = QX::machine_bonus::kLadderTop;
  // Slot 0 holds the sparkles behind the whole ladder, so a rung's index is its own step number
  // and the array needs kTop + 1 entries.
  bonus.ProgressiveMutyplyLines[0] = ui::HiddenGroup(frame, "Base");
  ui::Sparkles(bonus.ProgressiveMutyplyLines[0], {0, 0}, {560, 60}, 3);
  // The wells are plain plates that show whenever the frame does. They stand 46 apart and are 40
  // wide: step 1 at -250, step 2 at -204, with a gap of 6 between them.
  for (int step = 1; step <= kTop; ++step) {
    ui::Plate(frame, "Slot", {{-250.f + (step - 1) * 46, 0}, {40, 56}, ui::kWell, 10, 3});
  }
  for (int step = 1; step <= kTop; ++step) {
    // Each rung starts hidden at the same place as its well, so the two position formulas must
    // change together.
    const Ref<Object> rung =
        ui::HiddenGroup(frame, fmt::format("Rung{}", step), {-250.f + (step - 1) * 46, 0});
    Animate(rung, motion::PopIn(0.25f));
    ui::Plate(rung, "Plate", {{0, 0}, {40, 56}, step == 1 ? ui::kBlue : ui::kGold, 10, 3, true});
    ui::Label(rung, std::to_string(step), {{0, 1}, {36, 0}, ui::Heading(26)});
    bonus.ProgressiveMutyplyLines[step] = rung;
  }
}

// The lagoon's three shells, and the pearl that their opening finds.
void AddShells(const MachineScene& scene, const Ref<Object>& frame) {
  auto& icons = scene.controller->machineBonus.LuxeryLifeBonusSystemIcons;
  for (int shell = 0; shell < 3; ++shell) {
    const Ref<Object> found =
        ui::HiddenGroup(frame, fmt::format("Shell{}", shell), {-120.f + shell * 120, 0});
    Animate(found, motion::PopIn(0.4f) + motion::Sway(6, 1.4f, shell * 0.3f));
    ui::Picture(found, "machines/bonus/shell", {.size = 84});
    ui::SoundOnShow(found, "kit/chime");
    // Each shell fills two slots: the small one on the frame under kShells, and its opening over
    // the reels under kShellAnimation, both offset by the same shell number.
    icons[cell::kShells + shell] = found;
    const Ref<Object> opening = ui::HiddenGroup(
        scene.layers.overReels, fmt::format("Opening{}", shell), ReelWindow::Reel(1 + shell));
    Animate(opening, motion::PopIn(0.4f) + motion::Bob(10, 0.8f));
    ui::Glow(opening, {.size = 320});
    ui::Picture(opening, "machines/bonus/shell-open", {.size = 200});
    icons[cell::kShellAnimation + shell] = opening;
  }
  const Ref<Object> pearl = ui::HiddenGroup(frame, "Pearl", {200, 0});
  const Ref<Animator> shine = Animate(pearl, motion::PopIn(0.4f));
  // Raising PassGT plays the shine once for 1.2 seconds and then falls back to Idle, so the flag
  // can trigger it again while the pearl stays on the frame.
  shine->AddState(
      {.name = "Shine", .motion = motion::Pulse(0.25f, 0.4f), .length = 1.2f, .next = "Idle"});
  shine->WhenFlag("PassGT", true, "Shine");
  ui::Glow(pearl, {.size = 200});
  ui::Picture(pearl, "machines/bonus/pearl", {.size = 80});
  ui::SoundOnShow(pearl, "kit/reveal");
  icons[cell::kPearl] = pearl;
}

// The vault's lights count its locked cells, and its dial turns at every game.
void AddVault(const MachineScene& scene, const Ref<Object>& frame) {
  auto& icons = scene.controller->machineBonus.LuxeryLifeBonusSystemIcons;
  // The loop stops one short of kSideLightCount, so the last slot of that range is not set here.
  // The bulbs start at -190 and stand 46 apart, with the dial to their right at 130.
  for (int light = 0; light < cell::kSideLightCount - 1; ++light) {
    const Ref<Object> lit =
        ui::HiddenGroup(frame, fmt::format("Light{}", light), {-190.f + light * 46, 0});
    Animate(lit, motion::PopIn(0.2f));
    ui::Picture(lit, "ui/bulb", {.size = 60, .tint = Rgb(0x7affc8)});
    icons[cell::kSideLights + light] = lit;
  }
  const Ref<Object> dial = ui::HiddenGroup(frame, "Dial", {130, 0});
  Animate(dial, motion::Keyframes({{0, {.rotation = 0}}, {0.6f, {.rotation = -270}, ease::Out}}));
  ui::Picture(dial, "machines/bonus/dial", {.size = 74});
  icons[cell::kVaultDial] = dial;
  const Ref<Text> gathered = ui::Label(frame, "", {{250, 1}, {150, 0}, ui::Gold(40)});
  // The amount is read afresh each frame, so nothing has to announce a change. The lambda holds a
  // reference to the controller's machineBonus, so the controller must outlive this frame.
  ui::EachFrame(frame, [&bonus = scene.controller->machineBonus, gathered] {
    gathered->SetText(AmountText(bonus.GatheredAmount()));
  });
}

}  // namespace scenes
