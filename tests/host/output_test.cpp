#include <gtest/gtest.h>

#include <cmath>
#include <thread>

#include "engine/draw/painter.h"
#include "host/audio/mixer_audio.h"
#include "host/graphics/baked_fonts.h"
#include "host/graphics/baked_pictures.h"
#include "host/graphics/screen.h"
#include "host/system/folders.h"
#include "host/system/reachability.h"
#include "support/fakes.h"

namespace {

TEST(Viewport, TallScreensShowMoreAndWideOnesGetBars) {
  EXPECT_EQ(Viewport::Fit({540, 1200}).view.Size(), Vec2(1080, 2400));
  EXPECT_EQ(Viewport::Fit({540, 2000}).view.Size(), kTallCanvas);
  const Viewport wide = Viewport::Fit({2000, 960});
  EXPECT_EQ(wide.view.Size(), kCanvas);
  EXPECT_EQ(wide.ToCanvas({730, 0}), Vec2(-540, 960));
}

TEST(Screen, DrawsUprightAndLeavesTheBarsBlack) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);  // graphics drivers leak, and the sanitizer would say so
  BakedPictures pictures{folders::Assets()};
  BakedFonts fonts{folders::Assets()};
  Screen screen{pictures, fonts, Pixels{200, 192}};
  DrawList list;
  Painter painter{list, fonts, screen.BeginFrame()};
  painter.Picture(nullptr, {{-2000, 0}, {2000, 960}}, {Rgb(0xff0000)});
  painter.Words("I", {.size = 900, .color = Rgb(0x00ff00)}, {{-540, -960}, {540, 0}});
  screen.Draw(list);
  const std::vector<std::uint32_t> pixels = screen.ReadPixels();
  EXPECT_EQ(pixels[40 * 200 + 100], 0xffff0000);
  EXPECT_EQ(pixels[40 * 200 + 20], 0xff000000);
  EXPECT_GT(pixels[144 * 200 + 100] & 0xff00, 0xf000u);
}

TEST(Screen, FillsTheBarsOfAWideWindowWithTheBackdropDarkened) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  BakedPictures pictures{folders::Assets()};
  BakedFonts fonts{folders::Assets()};
  Screen screen{pictures, fonts, Pixels{400, 192}};
  DrawList list;
  Painter painter{list, fonts, screen.BeginFrame()};
  painter.Picture(nullptr, Rect::Around({0, 0}, kTallCanvas), {Rgb(0xff0000)});
  screen.Draw(list);
  const std::vector<std::uint32_t> pixels = screen.ReadPixels();
  EXPECT_EQ(pixels[96 * 400 + 200], 0xffff0000);
  const std::uint32_t bar = pixels[96 * 400 + 10];
  EXPECT_GT(bar & 0xff0000, 0x400000u);
  EXPECT_LT(bar & 0xff0000, 0xc00000u);
  EXPECT_EQ(bar & 0xffff, 0u);
}

// A cover hides what lies under it and cuts a hole in the backdrop, and on any screen each pixel
// comes out as when the same cover is blended, which hides nothing.
TEST(Screen, WhatACoverHidesIsNotDrawnAndNoPixelChanges) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  BakedPictures pictures{folders::Assets()};
  BakedFonts fonts{folders::Assets()};
  // A hair under full, so that it is blended, though its pixels come out as fully opaque ones.
  constexpr float kBlended = 0.9999f;
  const auto frame = [&](Screen& screen, float coverAlpha) {
    DrawList list;
    Painter painter{list, fonts, screen.BeginFrame()};
    painter.Picture(nullptr, Rect::Around({0, 0}, kTallCanvas), {Rgb(0x3050a0), Rgb(0x102040)});
    painter.Picture(nullptr, Rect::Around({-300, 0}, {180, 140}), {Rgb(0xffcc00, 0.5f)});
    painter.Picture(nullptr, Rect::Around({100, 100}, {50, 50}), {Rgb(0xff00ff, 0.5f)});
    painter.alpha = coverAlpha;
    painter.Picture(nullptr, {{-301.3f, -257.9f}, {333.7f, 411.1f}}, {Rgb(0xc02020)});
    screen.Draw(list);
    std::size_t triangles = 0;
    for (const DrawList::Batch& batch : list.batches()) triangles += batch.indices.size() / 3;
    return std::pair{screen.ReadPixels(), triangles};
  };
  for (const Pixels size : {Pixels{270, 480}, Pixels{311, 553}, Pixels{540, 960}}) {
    Screen screen{pictures, fonts, size};
    const auto [covered, fewer] = frame(screen, 1);
    const auto [drawn, all] = frame(screen, kBlended);
    EXPECT_EQ(covered, drawn) << size.x;
    EXPECT_GT(fewer, all) << size.x;  // the backdrop in pieces, less the square under the cover
  }
}

// Frames in which shapes move, appear and go, a number counts and a veil with something over it
// comes and goes, and the window grows: each comes out as the same frame drawn whole, though only
// what changed is drawn again. Under a dark veil what lies beneath may lag, but for no more than a
// few frames.
TEST(Screen, DrawsAgainOnlyWhatChangedAndEachPixelComesOutAsWhenDrawnWhole) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  // Each screen needs fonts of its own.
  BakedPictures pictures{folders::Assets()}, otherPictures{folders::Assets()};
  BakedFonts fonts{folders::Assets()}, otherFonts{folders::Assets()};
  const auto frame = [&](Screen& screen, BakedFonts& fonts, int number, float veil, bool whole) {
    DrawList list;
    Painter painter{list, fonts, screen.BeginFrame()};
    painter.Picture(nullptr, Rect::Around({0, 0}, kTallCanvas), {Rgb(0x3050a0), Rgb(0x102040)});
    for (int i = 0; i < 12; ++i) {
      const Vec2 at{-400.f + 70.f * static_cast<float>(i), 300.f * std::sin(0.7f * i)};
      painter.Picture(nullptr, Rect::Around(at, {90, 90}), {Rgb(0xffcc00, 0.5f)});
    }
    const float step = 37.3f * static_cast<float>(number);
    painter.Picture(nullptr, Rect::Around({-300 + step, 100}, {120, 80}), {Rgb(0xff00ff, 0.7f)});
    if (number % 3 != 1) painter.Picture(nullptr, {{-50, -700}, {450, -200}}, {Rgb(0x20c020)});
    painter.Words(std::to_string(1000 + 17 * number), {.size = 120, .color = Rgb(0xffffff)},
                  Rect::Around({0, 600}, {800, 200}));
    if (veil > 0) {
      painter.Picture(nullptr, Rect::Around({0, 0}, kTallCanvas), {kBlack.WithAlpha(veil)});
      painter.Picture(nullptr, Rect::Around({step - 200, -100}, {300, 300}), {Rgb(0xc02020)});
    }
    whole ? screen.DrawWhole(list) : screen.Draw(list);
    return screen.ReadPixels();
  };
  // The veil of each frame: none, a light one, a dark one.
  std::vector<float> veils(8, 0.f);
  veils.insert(veils.end(), 5, 0.3f);
  veils.insert(veils.end(), 3, 0.f);
  veils.insert(veils.end(), 2 * Screen::kStillFrames + 1, 0.7f);
  veils.insert(veils.end(), 3, 0.f);
  for (const Pixels size : {Pixels{270, 480}, Pixels{311, 553}, Pixels{400, 192}}) {
    Screen kept{pictures, fonts, size}, whole{otherPictures, otherFonts, size};
    int lagging = 0;
    for (std::size_t number = 0; number < veils.size(); ++number) {
      const int n = static_cast<int>(number);
      if (number == 4) {  // the same view in more pixels
        kept.Resize(size * 3 / 2);
        whole.Resize(size * 3 / 2);
      }
      const bool same = frame(kept, fonts, n, veils[number], false) ==
                        frame(whole, otherFonts, n, veils[number], true);
      if (veils[number] < 0.5f) {
        EXPECT_TRUE(same) << size.x << " frame " << number;
      } else {
        lagging = same ? 0 : lagging + 1;
        EXPECT_LT(lagging, Screen::kStillFrames) << size.x << " frame " << number;
      }
    }
  }
}

// An outline and its drop come as one glyph that covers each pixel as the two painted one over the
// other would, the copy moved by a fraction of a pixel where the drop asks for it.
TEST(Coverage, ADroppedShapeJoinsItsCopyAsTwoCoatsWould) {
  Coverage column{{1, 3}};
  column.values = {255, 128, 0};
  struct Case {
    float drop;
    std::vector<std::uint8_t> rows;
  };
  const std::vector<Case> cases{
      {1, {255, 255, 128, 0}},
      {1.5f, {255, 192, 192, 64, 0}},
      {0.25f, {255, 208, 32, 0}},
  };
  for (const Case& test : cases) {
    const Coverage joined = column.Dropped(test.drop);
    EXPECT_EQ(joined.size, Pixels(1, static_cast<int>(test.rows.size()))) << test.drop;
    EXPECT_EQ(joined.values, test.rows) << test.drop;
  }
}

TEST(BakedFonts, ALetterWithADropIsOneGlyphThatReachesThatMuchLower) {
  BakedFonts fonts{folders::Assets()};
  fonts.BeginFrame(1);
  const Glyph outlined = fonts.Raster(Font::Display, 'A', 64, 0.1f, 0);
  const Glyph dropped = fonts.Raster(Font::Display, 'A', 64, 0.1f, 0.1f);
  EXPECT_FLOAT_EQ(dropped.box.max.y, outlined.box.max.y);
  EXPECT_NEAR(dropped.box.min.y, outlined.box.min.y - 0.1f, 1.f / 64);
  EXPECT_NE(dropped.uv, outlined.uv);  // a glyph of its own
}

TEST(MixerAudio, WithoutADeviceALoopStillRunsUntilItIsLetGo) {
  using namespace std::chrono_literals;
  setenv("SDL_AUDIODRIVER", "none-such", 1);
  RecordedLog log;
  MixerAudio audio{folders::Assets(), log};
  const auto ends = [&](AudioOutput::Voice voice) {
    for (int i = 0; i < 1000 && audio.IsPlaying(voice); ++i) std::this_thread::sleep_for(10ms);
    return !audio.IsPlaying(voice);
  };
  const auto loop = audio.Play("ui/tap", 1, true);
  EXPECT_TRUE(log.Has("No sound device"));
  EXPECT_TRUE(ends(audio.Play("ui/tap", 1, false)));
  audio.Update();
  EXPECT_TRUE(audio.IsPlaying(loop));
  audio.SetLoop(loop, false);
  EXPECT_TRUE(ends(loop));
}

TEST(Limiter, LeavesQuietSoundAloneAndKeepsTheShapeOfLoudSound) {
  std::array<std::int16_t, 4> samples{100, -200, 20'000, -10'000};
  Limiter{}.Amplify(samples, 6);
  EXPECT_EQ(samples[1], -1200);
  EXPECT_GT(samples[2], 30'000);
  EXPECT_NEAR(samples[2], -2 * samples[3], 2);
}

TEST(Reachability, OneLostRequestIsForgivenButNotTwo) {
  ManualHttp http;
  Reachability service{http, "http://service"};
  EXPECT_TRUE(service.reachable());
  const auto after = [&](bool answered) {
    service.Update(60);
    answered ? http.Answer("/ping", "ok") : http.Fail("/ping");
    service.Update(0);
    return service.reachable();
  };
  EXPECT_TRUE(after(true));
  EXPECT_TRUE(after(false));
  EXPECT_FALSE(after(false));
  EXPECT_TRUE(after(true));
}

}  // namespace
