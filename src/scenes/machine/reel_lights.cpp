// The lights over the reels: bonus symbols, suspense, the line preview and free-spin dressing.

#include "scenes/machine/pieces.h"

namespace scenes {
namespace {

using namespace QX;

// The size of one reel's light: a little narrower than a cell, so that neighbours stay apart, and
// slightly taller than all the rows together.
constexpr Vec2 kColumn{ReelWindow::kCell - 8, kRows* ReelWindow::kCell + 6};
constexpr Color kSuspenseColor = Rgb(0xff7a2a), kFreeSpinColor = Rgb(0x4fd8ff);

Ref<Object> OverReel(const MachineScene& scene, std::string name, int reel) {
  return ui::HiddenGroup(scene.layers.overReels, std::move(name), ReelWindow::Reel(reel));
}

Ref<Object> FrameLight(const MachineScene& scene, std::string name, Color color) {
  Ref<Object> light = ui::HiddenGroup(scene.layers.overReels, std::move(name), ReelWindow::kCentre);
  ui::Halo(light, {0, 0}, ReelWindow::kSize - 8.f, color);
  return light;
}

Ref<Object> ColumnGlow(const Ref<Object>& parent, Color color) {
  // The picture is larger than the column, half as wide again, to let its soft edge spill over.
  // Additive blending brightens the symbols beneath instead of covering them.
  return ui::Picture(parent, "ui/glow",
                     {.box = kColumn * Vec2{1.5f, 1.15f}, .tint = color, .blend = Blend::Add});
}

void LightReel(const MachineScene& scene, int reel) {
  SceneSlotGame& controller = *scene.controller;
  const Ref<Object> sweep = OverReel(scene, "Sweep", reel);
  // Each reel lights 0.04 seconds after the one to its left, so the flash sweeps across. Reel 4
  // starts at 0.16 and peaks at 0.26; all of them have faded by 0.5, which the delay must stay
  // well below.
  const float delay = 0.04f * static_cast<float>(reel);
  ColumnGlow(sweep, scene.machine.theme.glow.WithAlpha(0.4f));
  Animate(sweep,
          motion::Keyframes({{delay, {.alpha = 0}}, {delay + 0.1f, {}}, {0.5f, {.alpha = 0}}}));
  // The three lights of a reel go to three different sets of the controller. In each, the reel's
  // number is added to a base index, so the slots for the reels must be consecutive.
  controller.WInCommenPackAnimSet[win_anim::kReelSweeps + reel] = sweep;

  const Ref<Object> landed = OverReel(scene, "BonusLanded", reel);
  Animate(ColumnGlow(landed, ui::kGold.WithAlpha(0.7f)), motion::FadeOut(0.7f));
  ui::Sparkles(landed, {0, 0}, kColumn, 3);
  controller.NeonLightSet[neon::kBonusReels + reel] = landed;

  const Ref<Object> frame = OverReel(scene, "BonusFrame", reel);
  ui::Halo(frame, {0, 0}, kColumn, ui::kGold.WithAlpha(0.6f));
  controller.BonusTriigerSet[trigger::kFrames + reel] = frame;
}

Ref<Object> SuspenseLight(const MachineScene& scene, int reel) {
  Ref<Object> light = OverReel(scene, "Suspense", reel);
  Animate(light, motion::FadeIn(0.2f));
  ColumnGlow(light, kSuspenseColor.WithAlpha(0.35f));
  ui::Halo(light, {0, 0}, kColumn, kSuspenseColor);
  ui::Bulbs(light, {0, 0}, kColumn, 16, 5);
  return light;
}

// Dims a reel until the suspense reaches it.
Ref<Object> Shade(const MachineScene& scene, int reel) {
  Ref<Object> shade = OverReel(scene, "Shade", reel);
  // Eight larger than the column, so that no bright edge shows around the shade.
  ui::Plate(shade, "Plate", {{0, 0}, kColumn + 8.f, kBlack.WithAlpha(0.6f), 16, 0});
  return shade;
}

void AddSuspense(const MachineScene& scene) {
  auto& lights = scene.controller->NeonLightSet;
  lights[neon::kSuspense] = FrameLight(scene, "SuspenseFrame", kSuspenseColor);
  // Reels count from 0, so the fifth is number 4. Only the fourth and fifth get a shade as well,
  // as they are the ones that wait for a suspense on an earlier reel.
  lights[neon::kFifthReel] = SuspenseLight(scene, 4);
  lights[neon::kFifthWaits] = Shade(scene, 4);
  lights[neon::kFourthReel] = SuspenseLight(scene, 3);
  lights[neon::kFourthWaits] = Shade(scene, 3);
  lights[neon::kThirdReel] = SuspenseLight(scene, 2);
}

// Traces the lines in play for a moment, the last one boldly.
Ref<Object> LinePreview(const MachineScene& scene) {
  Ref<Object> preview = ui::HiddenGroup(scene.layers.overReels, "LinePreview");
  // The lines hold for 1.2 seconds and fade for 0.4, which adds up to the length of 1.6.
  AnimateOnce(preview, 1.6f, motion::After(1.2f, motion::FadeOut(0.4f)));
  // The number of lines is read at each drawing, so the preview follows a changed bet without
  // being rebuilt. With no lines in play it draws nothing.
  preview->Add<Drawing>([slot = scene.slot](Painter& painter, float) {
    for (int index = 0; index < slot->Line; ++index) {
      const Line& line = slot->GetLine(index);
      // Shifts each line by 7 so that lines through the same cells stay apart. Five lines get -14,
      // -7, 0, 7 and 14; with four the whole-number division gives -14, -7, 0 and 7, slightly off
      // centre.
      const Vec2 apart{0, (index - slot->Line / 2) * 7};
      std::array<Vec2, kReels> points{};
      for (int reel = 0; reel < kReels; ++reel) {
        // Zevor holds the line's row on each reel, so the points run through one cell per reel
        // from left to right.
        points[reel] = ReelWindow::Cell(reel, line.Zevor[reel]) + apart;
      }
      const float thickness = index == slot->Line - 1 ? 14 : 6;
      // The dark stroke goes first and is 6 thicker, which leaves an outline of 3 on each side of
      // the coloured one.
      painter.Line(nullptr, points, thickness + 6, {ui::kInk.WithAlpha(0.7f)});
      painter.Line(nullptr, points, thickness, {line.color});
    }
  });
  return preview;
}

// Lies over the bet controls, which a series locks.
void AddFreeSpinCounter(const MachineScene& scene) {
  // In the deck layer later pieces lie on top, so this must be built after the bet controls it
  // covers.
  const Ref<Object> cover = ui::HiddenGroup(scene.layers.deck, "FreeSpinCover", {-276, -778});
  cover->pin = Edge::Bottom;  // over the bet
  Animate(cover, motion::PopIn());
  ui::Plate(cover, "Plate", {.size = {512, 312}, .color = Rgb(0x0c3c8c), .radius = 44, .rim = 8});
  ui::Rays(cover, {.size = 320, .color = kFreeSpinColor.WithAlpha(0.3f)});
  ui::Label(cover, "FREE SPINS", {{0, 76}, {450, 0}, ui::Title(76)});
  scene.bridge->FreeSpinCurrenttxt = ui::Label(cover, "", {{0, -52}, {420, 0}, ui::Heading(130)});
  scene.bridge->FreeSpinKeyCOverImg = cover;
}

}  // namespace

void AddReelLights(MachineScene& scene) {
  for (int reel = 0; reel < kReels; ++reel) LightReel(scene, reel);
  AddSuspense(scene);
  scene.controller->NeonLightSet[neon::kBonusLight] =
      FrameLight(scene, "BonusLight", scene.machine.theme.glow);
  // Comes after the other lights in the same layer, so the traced lines are not hidden beneath
  // them.
  scene.controller->BonusMiddleAnimSets[middle::kLinePreview] = LinePreview(scene);
}

void AddFreeSpinDressing(MachineScene& scene) {
  const Ref<Object> night = ui::HiddenGroup(scene.layers.backdrop, "FreeSpinBackground");
  Animate(night, motion::FadeIn(0.6f));
  ui::Fill(night, Rgb(0x06145c, 0.72f));
  ui::Rays(night, {place::kLogo, 1200, kFreeSpinColor.WithAlpha(0.4f)});
  ui::Sparkles(night, {0, 560}, {1040, 520}, 14);
  StatusBoard& board = scene.controller->board;
  // The bridge and the status board hold the same group, so when one shows or hides the night, the
  // other sees it too.
  scene.bridge->FreeSPinGate = board.FreeSpinBackground = night;
  // Copied from the board while building, so the text must already be in place when this piece
  // runs.
  scene.bridge->FreeSpinPassing = board.FreeSpinTextUpdate;
  AddFreeSpinCounter(scene);
}

}  // namespace scenes
