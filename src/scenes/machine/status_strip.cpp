// The strip above the reels that says what the machine is doing.

#include "scenes/machine/pieces.h"

namespace scenes {
namespace {

// Arrowheads on either side that light up in turn toward the middle.
Ref<Object> Arrows(const Ref<Object>& parent, std::string name, Color color, float period) {
  Ref<Object> arrows = ui::HiddenGroup(parent, std::move(name));
  const Sprite* head = parent->game().sprite("ui/play");
  arrows->Add<Drawing>([=](Painter& painter, float seconds) {
    for (const float step : {0.f, 1.f, 2.f, 3.f}) {
      const float lit = (1 + Direction((seconds / period - step / 5) * 360).x) / 2;
      for (const float side : {-1.f, 1.f}) {
        Painter turned = painter;
        turned.transform =
            painter.transform * Transform::Of({side * (450 - step * 42), 0}, {-side, 1}, 0);
        turned.Picture(head, Rect::Around({0, 0}, {38, 38}), {color.WithAlpha(0.2f + 0.8f * lit)});
      }
    }
  });
  return arrows;
}

Ref<Object> Saying(const Ref<Object>& strip, std::string name, std::string_view words) {
  Ref<Object> saying = ui::HiddenGroup(strip, std::move(name));
  Animate(saying, motion::FadeIn(0.2f));
  StatusText(saying, words);
  return saying;
}

}  // namespace

Ref<Object> StatusPlate(const MachineScene& scene, std::string name, Color color) {
  Ref<Object> plate = ui::Plate(scene.layers.status, std::move(name),
                                {place::kStatus, place::kStatusSize, color, ui::kRound, 4, true});
  Hide(plate);
  return plate;
}

Ref<Text> StatusText(const Ref<Object>& plate, std::string_view text) {
  return ui::Label(plate, text, {{0, 1}, {place::kStatusSize.x - 80, 0}, ui::Heading(42)});
}

void AddStatusStrip(MachineScene& scene) {
  QX::StatusBoard& board = scene.controller->board;
  const Ref<Object> strip = ui::Plate(
      scene.layers.status, "Strip", {place::kStatus, place::kStatusSize, ui::kWell, ui::kRound, 4});
  board.BoardLightSpinningSingle = Arrows(strip, "RestingLights", ui::kGold, 1.8f);
  board.BoardLightSpinningDouble = Arrows(strip, "SpinningLights", Rgb(0x7dff6a), 0.5f);
  board.ReadyTextArrows = Saying(strip, "Ready", "PRESS SPIN TO PLAY");
  board.SpinningtextArrows = Saying(strip, "Spinning", "GOOD LUCK!");
  Show(board.ReadyTextArrows, board.BoardLightSpinningSingle);

  scene.bridge->passingPanel = StatusPlate(scene, "TimeBonusHint", ui::kViolet);
  StatusText(scene.bridge->passingPanel, "FREE COINS ARE ON THEIR WAY");

  board.WinTextonBoard = StatusPlate(scene, "Winner", ui::kOrange);
  Animate(StatusText(board.WinTextonBoard, "YOU WIN!"), motion::Pulse(0.08f, 0.6f));
  ui::Sparkles(board.WinTextonBoard, {0, 0}, place::kStatusSize, 8);

  board.FreeSpinsSet = StatusPlate(scene, "FreeSpins", ui::kBlue);
  ui::Label(board.FreeSpinsSet, "FREE SPIN", {{-110, 1}, {300, 0}, ui::Heading(42), Align::Right});
  board.FreeSpinTextUpdate =
      ui::Label(board.FreeSpinsSet, "", {{160, 1}, {200, 0}, ui::Gold(48), Align::Left});
}

}  // namespace scenes
