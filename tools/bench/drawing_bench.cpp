#include <benchmark/benchmark.h>

#include "engine/draw/painter.h"
#include "host/graphics/baked_fonts.h"
#include "host/graphics/baked_pictures.h"
#include "host/graphics/screen.h"
#include "host/system/folders.h"

namespace {

// Times whole frames at 540 x 960, from painting to the last pixel.
template <class Paints>
void TimeFrames(benchmark::State& state, const Paints& paint) {
  BakedPictures pictures{folders::Assets()};
  BakedFonts fonts{folders::Assets()};
  Screen screen{pictures, fonts, Pixels{540, 960}};
  DrawList list;
  int frame = 0;
  const auto draw = [&] {
    list.Clear();
    Painter painter{list, fonts, screen.BeginFrame()};
    paint(painter, pictures, frame++);
    screen.Draw(list);
    screen.Present();
  };
  while (frame < 10) draw();  // loads pages, glyphs and shaders
  for ([[maybe_unused]] auto iteration : state) draw();
  state.counters["batches"] = static_cast<double>(list.batches.size());
}

void Backdrop(Painter& painter, Pictures& pictures, float alpha) {
  painter.Picture(pictures.Find("machines/7/backdrop"), Rect::Around({0, 0}, kTallCanvas),
                  {kWhite.WithAlpha(alpha)});
}

Vec2 InGrid(int index, int columns, int rows) {
  const Vec2 cell{index % columns, index / columns};
  return ((cell + 0.5f) / Vec2{columns, rows} - 0.5f) * kCanvas;
}

// One blended picture over the whole screen.
void Floor(benchmark::State& state) {
  TimeFrames(state, [](Painter& painter, Pictures& all, int) { Backdrop(painter, all, 0.99f); });
}

void SpritesAndLabels(benchmark::State& state) {
  TimeFrames(state, [](Painter& painter, Pictures& pictures, int frame) {
    Backdrop(painter, pictures, 1);
    const Sprite* coin = pictures.Find("ui/coin");
    for (int i = 0; i < 300; ++i) {
      painter.Picture(coin, Rect::Around(InGrid(i, 12, 25) + Vec2{frame % 16, 0}, {96, 96}));
    }
    for (int i = 0; i < 40; ++i) {
      painter.Words(std::to_string(1'000'000 + frame * 37 + i * 1013),
                    {.size = 48, .outline = 0.1f}, Rect::Around(InGrid(i, 4, 10), {260, 80}));
    }
  });
}

// The processor time counts the driver's threads too.
BENCHMARK(Floor)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(SpritesAndLabels)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
