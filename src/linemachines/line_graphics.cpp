// What the line machines show of a result: the lines, their blinking, the coin shower, the
// greyed buttons and the number box of each line.

#include "engine/engine.h"
#include "linemachines/line_machine.h"

namespace {

using Function = ButtonInfo::FunctionType;

constexpr float kBlinkShown = 0.75f, kBlinkPeriod = 1;  // seconds
constexpr float kGreyed = 0.5f;  // the opacity of a button that waits for the reels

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

void LineMachine::GenerateLineInfo(const std::array<Vec2, lines::kCells>& anchors) {
  const float reach = linesInfo.lineBoxSize.x / 2;
  for (LineInfo& line : linesInfo.lineInfo) {
    line.lineNumbers = lines::CellsOf(line.LineNumbers);
    if (!line.lineParent) continue;
    line.lineParent->object().SetShown(false);
    std::vector<Vec2> points;
    const bool fromRight = line.lineBoxPosition.x > 0;
    const float side = fromRight ? -1.f : 1.f;
    points.push_back(line.lineBoxPosition + Vec2{side * reach, 0});
    for (int reel = 0; reel < lines::kReels; ++reel) {
      const int cell =
          fromRight ? line.lineNumbers[lines::kReels - 1 - reel] : line.lineNumbers[reel];
      points.push_back(anchors[cell]);
    }
    points.push_back(points.back() + Vec2{side * reach, 0});
    line.lineParent->SetPositions(std::move(points));
    line.lineParent->color = line.thisColor;
    line.lineParent->width = linesInfo.lineWidth;
  }
}

void LineMachine::SetWinEffects(bool on) {
  displayWinningEffects = on;
  effectsTimer = 0;
  SetShown(GotAWinGate, on && totalPayout > 0);
  if (!on) {
    Hide(coinShower);
    HideLines();
  }
}

void LineMachine::WinEffects() {
  if (!displayWinningEffects) return;
  if (userData) {
    const bool counting = userData->fluxCoins != userData->coins;
    if (counting && !IsShown(coinShower)) Show(coinShower);
    if (!counting && IsShown(coinShower)) Hide(coinShower);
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
    button.sprite->object().alpha = dark && !KeepsColour(button.functionType) ? kGreyed : 1;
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
