// The strip above the reels that says what the machine is doing.

#include "scenes/machine/pieces.h"

namespace scenes {
namespace {

constexpr float kArrowStep = 42;    // between arrowheads
constexpr float kArrowMargin = 50;  // from the end of the area to the outer arrowhead
constexpr float kArrowHead = 38;

// As many as leave a line of text room between them.
int ArrowsIn(const StripArea& area) { return area.size.x < place::kStatusSize.x ? 2 : 4; }

// Where the text between the arrows ends, from the middle.
float InsideArrows(const StripArea& area) {
  return area.size.x / 2 - kArrowMargin - (ArrowsIn(area) - 1) * kArrowStep - kArrowHead / 2;
}

// Arrowheads on either side that light up in turn toward the middle.
Ref<Object> Arrows(const Ref<Object>& parent, std::string name, Color color, float period,
                   const StripArea& area) {
  Ref<Object> arrows = ui::HiddenGroup(parent, std::move(name), area.at - place::kStatus);
  const Sprite* head = parent->game().sprite("ui/play");
  const float outer = area.size.x / 2 - kArrowMargin;
  const int count = ArrowsIn(area);
  arrows->Add<Drawing>([=](Painter& painter, float seconds) {
    for (int index = 0; index < count; ++index) {
      const auto step = static_cast<float>(index);
      const float lit = (1 + Direction((seconds / period - step / 5) * 360).x) / 2;
      for (const float side : {-1.f, 1.f}) {
        Painter turned = painter;
        turned.transform = painter.transform *
                           Transform::Of({side * (outer - step * kArrowStep), 0}, {-side, 1}, 0);
        turned.Picture(head, Rect::Around({0, 0}, Vec2{kArrowHead}),
                       {color.WithAlpha(0.2f + 0.8f * lit)});
      }
    }
  });
  return arrows;
}

// Between the arrows: on the whole strip a line may run under the outer ones, as it always has.
Ref<Object> Saying(const Ref<Object>& strip, std::string name, std::string_view words,
                   const StripArea& area) {
  Ref<Object> saying = ui::HiddenGroup(strip, std::move(name), area.at - place::kStatus);
  Animate(saying, motion::FadeIn(0.2f));
  const bool whole = area.size.x >= place::kStatusSize.x;
  StatusText(saying, words, whole ? area.size.x : 2 * InsideArrows(area) + 80);
  return saying;
}

}  // namespace

StripArea MessageArea(const MachineScene& scene) {
  if (scene.machine.features.machineBonus == MachineBonusKind::None) {
    return {place::kStatus, place::kStatusSize};
  }
  const float width = place::kStatusSize.x - place::kMeterWidth;
  return {place::kStatus + Vec2{place::kMeterWidth / 2, 0}, {width, place::kStatusSize.y}};
}

Ref<Object> StatusPlate(const MachineScene& scene, std::string name, Color color, bool wholeStrip) {
  const StripArea area =
      wholeStrip ? StripArea{place::kStatus, place::kStatusSize} : MessageArea(scene);
  Ref<Object> plate = ui::Plate(scene.layers.status, std::move(name),
                                {area.at, area.size, color, ui::kRound, 4, true});
  Hide(plate);
  return plate;
}

Ref<Text> StatusText(const Ref<Object>& plate, std::string_view text, float width) {
  return ui::Label(plate, text, {{0, 1}, {width - 80, 0}, ui::Heading(42)});
}

void AddStatusStrip(MachineScene& scene) {
  QX::StatusBoard& board = scene.controller->board;
  const Ref<Object> strip = ui::Plate(
      scene.layers.status, "Strip", {place::kStatus, place::kStatusSize, ui::kWell, ui::kRound, 4});
  const StripArea area = MessageArea(scene);
  board.BoardLightSpinningSingle = Arrows(strip, "RestingLights", ui::kGold, 1.8f, area);
  board.BoardLightSpinningDouble = Arrows(strip, "SpinningLights", Rgb(0x7dff6a), 0.5f, area);
  board.ReadyTextArrows = Saying(strip, "Ready", "PRESS SPIN TO PLAY", area);
  board.SpinningtextArrows = Saying(strip, "Spinning", "GOOD LUCK!", area);
  Show(board.ReadyTextArrows, board.BoardLightSpinningSingle);

  scene.bridge->passingPanel = StatusPlate(scene, "TimeBonusHint", ui::kViolet);
  StatusText(scene.bridge->passingPanel, "FREE COINS ARE ON THEIR WAY", area.size.x);

  board.WinTextonBoard = StatusPlate(scene, "Winner", ui::kOrange);
  Animate(StatusText(board.WinTextonBoard, "YOU WIN!", area.size.x), motion::Pulse(0.08f, 0.6f));
  ui::Sparkles(board.WinTextonBoard, {0, 0}, area.size, 8);

  // "FREE SPIN" ends just left of the middle, and its count begins just right of it.
  board.FreeSpinsSet = StatusPlate(scene, "FreeSpins", ui::kBlue);
  const float words = std::min(area.size.x / 2 - 40, 300.f), count = words - 100;
  ui::Label(board.FreeSpinsSet, "FREE SPIN",
            {{40 - words / 2, 1}, {words, 0}, ui::Heading(42), Align::Right});
  board.FreeSpinTextUpdate = ui::Label(
      board.FreeSpinsSet, "", {{60 + count / 2, 1}, {count, 0}, ui::Gold(48), Align::Left});
}

}  // namespace scenes
