/*
 * Times two subjects beside the floor frame: the floor's own picture, and a crowded screen. Each
 * clears and refills the draw list on every frame.
 */
#include "floor_pair.h"
#include "host/system/folders.h"

namespace {

// Gives the centre of a cell, counted row by row, measured from the middle of the canvas. In a
// grid of 4 by 10, index 5 is column 1, row 1, at -0.125 of the width and -0.35 of the height.
Vec2 InGrid(int index, int columns, int rows) {
  const Vec2 cell{index % columns, index / columns};
  return ((cell + 0.5f) / Vec2{columns, rows} - 0.5f) * kCanvas;
}

// The floor on its own.
void Floor(benchmark::State& state) {
  BakedPictures pictures{folders::Assets()};
  BakedFonts fonts{folders::Assets()};
  // Paints the same as FloorPair's floor, but goes through Draw instead of DrawWhole, so the ratio
  // shows what that difference costs.
  FloorPair{pictures, fonts}.Time(state, [&](DrawList& list, const Rect& view) {
    list.Clear();
    Painter{list, fonts, view}.Picture(pictures.Find("machines/7/backdrop"),
                                       Rect::Around({0, 0}, kTallCanvas),
                                       {kWhite.WithAlpha(0.99f)});
  });
}

// 300 sprites and 40 changing labels over an opaque backdrop.
void SpritesAndLabels(benchmark::State& state) {
  BakedPictures pictures{folders::Assets()};
  BakedFonts fonts{folders::Assets()};
  int frame = 0;
  FloorPair{pictures, fonts}.Time(state, [&](DrawList& list, const Rect& view) {
    list.Clear();
    Painter painter{list, fonts, view};
    painter.Picture(pictures.Find("machines/7/backdrop"), Rect::Around({0, 0}, kTallCanvas));
    const Sprite* coin = pictures.Find("ui/coin");
    for (int i = 0; i < 300; ++i) {
      painter.Picture(coin, Rect::Around(InGrid(i, 12, 25) + Vec2{frame % 16, 0}, {96, 96}));
    }
    for (int i = 0; i < 40; ++i) {
      // The number depends on the frame, so no label repeats its text in the next one.
      painter.Words(std::to_string(1'000'000 + frame * 37 + i * 1013),
                    {.size = 48, .outline = 0.1f}, Rect::Around(InGrid(i, 4, 10), {260, 80}));
    }
    ++frame;
  });
}

BENCHMARK(Floor)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(SpritesAndLabels)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
