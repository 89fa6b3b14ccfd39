// What the line machines show of a result: the lines, their blinking, the coin shower, the
// greyed buttons and the number box of each line.

#include "engine/engine.h"
#include "linemachines/line_machine.h"
#include "platform/ranges.h"

namespace {

using Function = ButtonInfo::FunctionType;

constexpr float kBlinkShown = 0.75f, kBlinkPeriod = 1;  // seconds
constexpr float kGreyed = 0.5f;  // the opacity of a button that waits for the reels
constexpr int kLineSegments = 5;
constexpr float kWinnerGrowth = 0.08f, kWinnerPulse = 0.5f;  // a winning cell's pulse; seconds
constexpr float kDimmed = 0.45f;  // the opacity of the other cells while a win shows

bool KeepsColour(Function function) {
  return function == Function::PayTable || function == Function::Settings ||
         function == Function::Lobby;
}

}  // namespace

void LineMachine::ShowActiveLines() {
  for (int index = 0; index < std::ssize(linesInfo.lineInfo); ++index) {
    const Ref<LineRenderer>& graphic = linesInfo.lineInfo[index].lineParent;
    if (graphic) graphic->object().SetShown(index < lineCount);
  }
}

void LineMachine::HideLines() {
  for (const LineInfo& line : linesInfo.lineInfo) {
    if (line.lineParent) line.lineParent->object().SetShown(false);
  }
}

Ref<LineRenderer> LineMachine::GenerateNewLine() {
  if (!lineManager) lineManager = object().AddChild("LineManager");
  const Ref<Object> line = lineManager->AddChild("NewLine");
  line->SetShown(false);
  const Ref<LineRenderer> stroke = line->Add<LineRenderer>();
  stroke->sprite = lineSprite;
  for (int segment = 0; segment < kLineSegments; ++segment) {
    line->AddChild("Segment " + std::to_string(segment))->Add<LineRenderer>()->sprite = lineSprite;
  }
  return stroke;
}

// A line runs from its number box into the first cell that it reads, through the five cells, and
// out of the last one toward the far side. The stroke itself takes the first stretch and each
// segment one more; a line whose box stands on the right is drawn from the right.
void LineMachine::GenerateLineInfo(const std::array<Vec2, lines::kCells>& anchors) {
  const float reach = linesInfo.lineBoxSize.x / 2;
  for (LineInfo& line : linesInfo.lineInfo) {
    line.lineNumbers = lines::CellsOf(line.LineNumbers);
    if (!line.lineParent) continue;
    Object& graphic = line.lineParent->object();
    graphic.SetShown(false);
    const bool fromRight = line.lineBoxPosition.x > 0;
    const float side = fromRight ? -1.f : 1.f;
    std::array<Vec2, lines::kReels + 2> points{};
    points.front() = line.lineBoxPosition + Vec2{side * reach, 0};
    for (int reel = 0; reel < lines::kReels; ++reel) {
      points[reel + 1] = anchors[line.lineNumbers[fromRight ? lines::kReels - 1 - reel : reel]];
    }
    // Out to where the number boxes of the other side stand.
    points.back() = {-line.lineBoxPosition.x - side * reach, points[lines::kReels].y};
    const auto draw = [&](const Ref<LineRenderer>& stroke, int from) {
      if (!stroke) return;
      stroke->SetPositions({points[from], points[from + 1]});
      stroke->color = line.thisColor;
      stroke->width = linesInfo.lineWidth;
    };
    draw(line.lineParent, 0);
    for (int segment = 0; segment < kLineSegments; ++segment) {
      // Segment 0 joins the first two cells read; from the right, segment 4 does.
      const int stretch = fromRight ? kLineSegments - segment : segment + 1;
      const Ref<Object> piece = graphic.Child("Segment " + std::to_string(segment));
      draw(piece ? piece->Get<LineRenderer>() : Ref<LineRenderer>{}, stretch);
    }
  }
}

void LineMachine::SetWinEffects(bool on) {
  displayWinningEffects = on;
  effectsTimer = 0;
  SetShown(GotAWinGate, on && totalPayout > 0);
  if (on) return;
  Hide(coinShower);
  HideLines();
  for (const ReelInfo& reel : Reels()) {
    for (const SlotInfo& slot : reel.slotOrder) {
      if (slot.sprite) slot.sprite->alpha = 1;
    }
  }
}

void LineMachine::CheckForAnimatedIcons() {
  const auto winning = [](const ReelInfo& reel) {
    return rng::any_of(reel.slotOrder, &SlotInfo::canAnimate);
  };
  const bool someWin = rng::any_of(Reels(), winning);
  for (ReelInfo& reel : Reels()) {
    for (SlotInfo& slot : reel.slotOrder) {
      if (slot.sprite && !slot.canAnimate && someWin) slot.sprite->alpha = kDimmed;
      if (!slot.canAnimate || !slot.sprite) continue;
      Animate(slot.sprite, motion::Pulse(kWinnerGrowth, kWinnerPulse));
      if (iconInfo[slot.ID].spriteAnimation.empty()) continue;
      slot.animating = true;
      slot.animationTime = 0;
      slot.sprite->Get<Image>()->sprite = iconInfo[slot.ID].spriteAnimation.front();
    }
  }
}

void LineMachine::AnimateIcons() {
  for (ReelInfo& reel : Reels()) {
    for (SlotInfo& slot : reel.slotOrder) {
      if (!slot.animating || !slot.sprite) continue;
      const IconInfo& icon = iconInfo[slot.ID];
      const std::vector<const Sprite*>& frames = icon.spriteAnimation;
      slot.animationTime += frameTime();
      const float seconds = icon.animatedFramesPerSecond;
      const auto step =
          seconds > 0 ? static_cast<std::size_t>(slot.animationTime / seconds) : frames.size();
      const bool done = step >= frames.size();
      slot.sprite->Get<Image>()->sprite = done ? frames.front() : frames[step];
      if (done) slot.canAnimate = slot.animating = false;
    }
  }
}

void LineMachine::WinEffects() {
  if (!displayWinningEffects) return;
  if (userData) {
    const bool counting = userData->fluxCoins != userData->coins;
    if (counting && !IsShown(coinShower)) {
      Show(coinShower);
      OnCoinShower(true);
    }
    if (!counting && IsShown(coinShower)) {
      Hide(coinShower);
      OnCoinShower(false);
    }
  }
  effectsTimer += frameTime();
  if (effectsTimer >= kBlinkPeriod) effectsTimer = 0;
  for (const LineInfo& line : linesInfo.lineInfo) {
    if (line.winner && line.lineParent) {
      line.lineParent->object().SetShown(effectsTimer < kBlinkShown);
    }
  }
}

void LineMachine::DarkenButtons(bool dark) {
  for (const ButtonInfo& button : buttonInfo) {
    if (!button.sprite) continue;
    const bool greyed = dark && !KeepsColour(button.functionType);
    // A button may bring a shade of its own; else it fades.
    if (const Ref<Object> shade = button.sprite->object().Child("Greyed")) {
      shade->SetShown(greyed);
    } else {
      button.sprite->object().alpha = greyed ? kGreyed : 1;
    }
  }
}

void LineNumberBoxes::OnGui(Gui& gui) {
  if (!machine) return;
  const LinesInfo& info = machine->linesInfo;
  skin.label.text.size = info.lineNumberSize;
  skin.label.text.color = kBlack;
  const Transform toCanvas = machine->object().ToCanvas();
  for (int index = 0; index < std::ssize(info.lineInfo); ++index) {
    const LineInfo& line = info.lineInfo[index];
    const Vec2 at = toCanvas(line.lineBoxPosition);
    const Vec2 corner{at.x + gui.screen.x / 2 - info.lineBoxSize.x / 2,
                      gui.screen.y / 2 - at.y - info.lineBoxSize.y / 2};
    const GuiRect box{corner.x, corner.y, info.lineBoxSize.x, info.lineBoxSize.y};
    gui.color = index < machine->lineCount ? line.thisColor : line.thisColor.WithAlpha(0.35f);
    gui.DrawTexture(box, info.lineBlock);
    gui.color = kWhite;
    gui.Label(box, std::to_string(index + 1));
  }
}
