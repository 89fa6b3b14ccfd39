/*
 * Builds the framed reel area around a SlotGame. BuildReelWindow creates the engine object, copies
 * the machine's lines, bets and symbols into it, then hangs frame, bulbs, strips, reels, payline
 * and rig on it. Strips, frame pieces and reels all take their places from the engine's
 * CellPosition, so they share one layout. The drawings read the engine's state again at each
 * paint, which is how a strip can glow for a reel that was added after it.
 */
#include "scenes/machine/reel_window.h"

#include <fmt/format.h>

#include "core/kit/qx_object_pool.h"
#include "scenes/kit/effects.h"
#include "scenes/machine/symbol_view.h"
#include "slot/reels/reel_rig.h"
#include "slot/reels/ui_line_renderer.h"
#include "slot/reels/uisg_reel.h"

namespace scenes {
namespace {

using QX::kReels;
using QX::SlotGame;

// A strip is 185 - 6 = 179 wide. With cells 185 apart and a rim of 2 on both sides, 6 - 4 = 2 of
// the frame stays visible between neighbours.
constexpr Vec2 kStrip{ReelWindow::kCell - 6, ReelWindow::kCell* QX::kRows + 8};
constexpr float kStripRim = 2;
// Neighbours in the zig-zag stand 34 apart and those of a column 44: at this size none touch, and
// each side reads as one column of staggered badges.
constexpr float kMarkerSize = 32;

// A strip with its rim, in the engine's units.
Rect StripOf(const SlotGame& slot, int reel) {
  // Centred on the middle row, the same point at which AddReels puts the reel object.
  return Rect::Around(slot.CellPosition(reel, QX::kRows / 2), kStrip);
}
Rect RimOf(const Rect& strip) { return strip.Widened(kStripRim); }

// The strips hide most of the frame, which is drawn only around them and in the gaps between them.
void AddFrame(const Ref<SlotGame>& slot, const MachineFile& machine) {
  const Sprite* frame = slot->game().sprite(machine.Art("frame"));
  ui::Group(slot, "frame")->Add<Drawing>([slot, frame](Painter& painter, float) {
    const Rect box = Rect::Around({0, 0}, ReelWindow::kSize);
    const Rect first = RimOf(StripOf(*slot, 0)), last = RimOf(StripOf(*slot, kReels - 1));
    const auto piece = [&](Vec2 min, Vec2 max) {
      painter.PicturePiece(*frame, box, {min, max}, {});
    };
    // Row 0 is the bottom row and y grows upward, so the first piece is the band below the strips
    // and the second the one above. Both run the full width; the sides and gaps then fill just the
    // strips' height, so no pieces overlap. The first strip's top and bottom serve for all, since
    // every strip is centred on the same row.
    piece(box.min, {box.max.x, first.min.y});
    piece({box.min.x, first.max.y}, box.max);
    piece({box.min.x, first.min.y}, {first.min.x, first.max.y});
    // Stops one short of the last reel, as a gap needs a strip on both sides.
    for (int reel = 0; reel + 1 < kReels; ++reel) {
      const Rect left = RimOf(StripOf(*slot, reel)), right = RimOf(StripOf(*slot, reel + 1));
      piece({left.max.x, left.min.y}, {right.min.x, left.max.y});
    }
    piece({last.max.x, first.min.y}, {box.max.x, first.max.y});
  });
}

void AddBulbs(ui::Parent window) {
  for (const float side : {-1.f, 1.f}) {
    // The rows stand 640 / 2 - 9 = 311 above and below the centre and are 1064 - 110 = 954 long.
    ui::Bulbs(window, {0, side * (ReelWindow::kSize.y / 2 - 9)}, {ReelWindow::kSize.x - 110, 0}, 0);
  }
}

// The rim around a strip, as four bars, so that no pixel is painted twice.
void Rim(Painter& painter, const Rect& box, const Paint& paint) {
  const Rect outer = RimOf(box);
  // The horizontal bars take the corners, the vertical ones just the height of the box.
  painter.Picture(nullptr, {outer.min, {outer.max.x, box.min.y}}, paint);
  painter.Picture(nullptr, {{outer.min.x, box.max.y}, outer.max}, paint);
  painter.Picture(nullptr, {{outer.min.x, box.min.y}, {box.min.x, box.max.y}}, paint);
  painter.Picture(nullptr, {{box.max.x, box.min.y}, {outer.max.x, box.max.y}}, paint);
}

// Each strip is lit across its middle, like a drum, and brighter while it may complete a trigger.
void AddStrips(const Ref<SlotGame>& slot, const MachineFile::Theme& theme) {
  ui::Group(slot, "Strips")->Add<Drawing>([slot, theme](Painter& painter, float seconds) {
    for (int reel = 0; reel < kReels; ++reel) {
      const Rect strip = StripOf(*slot, reel);
      // Swings between 0.3 and 0.6 twice a second, since 720 degrees are two turns.
      const float heat = 0.45f + 0.15f * Direction(seconds * 720).x;
      // Reels[reel] is looked up while painting because AddReels fills it only after AddStrips has
      // run. Without anticipation the share of glow is 0, which leaves the theme's plain reel
      // colour.
      const Color lit = Mix(theme.reel, theme.glow, slot->Reels[reel]->Anticipates() ? heat : 0);
      const Color shade = Mix(lit, Rgb(0x10040c), 0.45f);
      Rim(painter, strip, {Rgb(0xb9802a)});
      // Both halves have the lit colour where they meet at y 0, so no seam shows. This relies on
      // the middle row standing at y 0.
      painter.Picture(nullptr, {{strip.min.x, 0}, strip.max}, {shade, lit});
      painter.Picture(nullptr, {strip.min, {strip.max.x, 0}}, {lit, shade});
    }
  });
}

// The shadow of the frame, into which the symbols roll.
void AddEdgeShadows(ui::Parent glass) {
  constexpr float kDepth = 26;
  constexpr Color kDark = kBlack.WithAlpha(0.55f), kNone = kBlack.WithAlpha(0);
  constexpr Vec2 kShadow{ReelWindow::kCell * kReels, kDepth};
  // The centre of a band 26 deep lies 13 inside the edge of the glass, which makes the band flush
  // with it. Negated, it places the lower band, whose colours are swapped to keep the dark side at
  // the edge.
  const Vec2 at{0, (kStrip.y - kDepth) / 2};
  ui::Fill(glass, kDark, at, kShadow)->lowerColor = kNone;
  ui::Fill(glass, kNone, -at, kShadow)->lowerColor = kDark;
}

void AddReels(const Ref<SlotGame>& slot) {
  const Ref<Object> glass = ui::Group(slot, "Glass");
  glass->size = {ReelWindow::kSize.x, kStrip.y};  // wide enough for the outer winners to swell
  glass->clips = true;
  for (int index = 0; index < kReels; ++index) {
    const Ref<Object> reel =
        ui::Group(glass, fmt::format("Reel{}", index), slot->CellPosition(index, QX::kRows / 2));
    // The name counts from 0 and the tag from 1: the first reel is "Reel0" with the tag "Reeln1".
    reel->tag = fmt::format("Reeln{}", index + 1);
    slot->Reels[index] = reel->Add<QX::UISGReel>(slot, index);
    const Ref<Animator> bounce = Animate(reel, {});
    // Kicks the reel up by 14 within 0.08 s and lets it bounce back by 0.3 s. The last keyframe
    // has no offset, so the symbols end level with their cells.
    bounce->AddState({"Bounce", motion::Keyframes({{0, {}},
                                                   {0.08f, {.offset = {0, 14}}, ease::Out},
                                                   {0.3f, {}, ease::Bounce}})});
    bounce->WhenFlag("StopGate", true, "Bounce");
  }
  AddEdgeShadows(glass);
}

// A glowing line in the payline's colour, with a white core and a spark at each end.
Ref<UILineRenderer> AddPayline(ui::Parent window) {
  Game& game = window->game();
  const Ref<Object> holder = ui::Group(window, "Payline");
  const Ref<UILineRenderer> line = holder->Add<UILineRenderer>();
  line->m_Texture = game.sprite("reels/line");
  line->LineThickness = 34;
  const Sprite* spark = game.sprite("ui/sparkle");
  holder->Add<Drawing>([line, spark](Painter& painter, float) {
    // An empty line has no front or back to put a spark on, so it must end here.
    if (line->color.a <= 0 || line->Points.empty()) return;
    painter.Line(line->m_Texture, line->Points, 11, {kWhite.WithAlpha(0.9f)});
    for (const Vec2 end : {line->Points.front(), line->Points.back()}) {
      painter.Picture(spark, Rect::Around(end, Vec2{56}));
    }
  });
  return line;
}

void AddLineDisplay(const Ref<SlotGame>& slot) {
  QX::LineDisplay& display = slot->lineDisplay;
  display.line = AddPayline(slot);
  display.imgSelection = ui::Picture(slot, "reels/selection", {.size = 2 * kMarkerSize});
  const Sprite* badge = slot->game().sprite("reels/marker");
  display.prefMarker = MakeTemplate("Marker", [badge](Ref<Object> marker) {
    marker->size = Vec2{kMarkerSize};
    marker->Add<Image>()->sprite = badge;
    ui::Label(marker, "", {.box = {kMarkerSize - 4, 0}, .style = ui::Heading(25)});
  });
}

void AddSymbols(SlotGame& slot, const MachineFile& machine) {
  const auto pool = ui::Group(&slot.object(), "ObjectPool")->Add<QX::QXObjectPool>();
  slot.Symbols = machine.symbols;
  for (int index = 0; index < std::ssize(slot.Symbols); ++index) {
    // The machine is const, so the template goes into the engine's copy. SymbolTemplate looks the
    // same index up in machine.symbols, so the copy must keep that order.
    slot.Symbols[index].prfab = SymbolTemplate(slot.game(), machine, index);
    pool->AddPoolItem(slot.Symbols[index].prfab, QX::kSymbolPoolSize);
  }
}

void AddRig(const Ref<SlotGame>& slot) {
  const auto rig = slot->object().Add<QX::ReelRig>(slot);
  EXPOSE(rig, ForceLoss);
  EXPOSE(rig, ForceLineWin);
  EXPOSE(rig, ForceFiveInRow);
  EXPOSE(rig, ForceFreeSpins);
  EXPOSE(rig, ForceBonus);
  EXPOSE(rig, ForceColumnWild);
  EXPOSE(rig, ForceMultipliers);
  EXPOSE(slot, Simulation);
}

}  // namespace

ReelWindow BuildReelWindow(const Ref<Object>& parent, const MachineFile& machine) {
  // Comes first, so that a missing picture throws before anything has been added to the parent.
  CheckPictures(machine, parent->game().platform().pictures);
  const Ref<SlotGame> slot = ui::Group(parent, "Reels", ReelWindow::kCentre)->Add<SlotGame>();
  slot->Lines = machine.lines;
  slot->LineMin = machine.lineMin;
  slot->BetTable = machine.bets;
  slot->rngType = machine.rng;
  AddSymbols(*slot, machine);
  AddFrame(slot, machine);
  AddBulbs(slot);
  AddStrips(slot, machine.theme);
  AddReels(slot);
  AddLineDisplay(slot);
  AddRig(slot);
  return {slot};
}

}  // namespace scenes
