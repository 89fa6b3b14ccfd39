#pragma once

#include <benchmark/benchmark.h>

#include <ctime>

#include "engine/draw/painter.h"
#include "host/graphics/baked_fonts.h"
#include "host/graphics/baked_pictures.h"
#include "host/graphics/screen.h"

// Frames of a subject beside frames of the floor (one blended picture over the whole screen), in
// short turns on one screen, so that a busy machine slows both alike; a turn is long enough that
// the change between the two costs either little. Register the benchmark with
// MeasureProcessCPUTime and UseRealTime: its Time and CPU are then the subject's frame in wall time
// and in processor time, which counts the driver's drawing threads too. The counters give the
// floor's (floor_ms, floor_cpu_ms), the subject as a multiple of it (x_floor, cpu_x_floor), and the
// processor time of the subject's own thread (thread_ms), which the driver's threads wait for.
class FloorPair {
 public:
  static constexpr Pixels kSize{540, 960};
  static constexpr int kTurn = 8;  // frames

  FloorPair(BakedPictures& pictures, BakedFonts& fonts)
      : pictures_(pictures), fonts_(fonts), screen_(pictures, fonts, kSize) {}

  // `paint(list, view)` fills the subject's frame; it may step a game first, and that is timed.
  // `prepare()` runs untimed before each pair of frames, to start a spin for instance.
  template <class Paints, class Prepares = void (*)()>
  void Time(
      benchmark::State& state, const Paints& paint, const Prepares& prepare = [] {}) {
    const auto floor = [&](DrawList& list, const Rect& view) { PaintFloor(list, view); };
    for (int warm = 0; warm < 10; ++warm) {  // loads pages, glyphs and shaders
      prepare();
      Frame(floor, true);
      Frame(paint);
    }
    Totals subject, base;
    long floors = 0, frames = 0;
    for ([[maybe_unused]] auto iteration : state) {
      state.PauseTiming();
      if (floors <= frames++) {
        for (int turn = 0; turn < kTurn; ++turn, ++floors) base += Frame(floor, true);
      }
      prepare();
      state.ResumeTiming();
      subject += Frame(paint);
    }
    base /= static_cast<double>(floors);
    subject /= static_cast<double>(frames);
    state.counters["floor_ms"] = base.wall;
    state.counters["floor_cpu_ms"] = base.cpu;
    state.counters["x_floor"] = subject.wall / base.wall;
    state.counters["cpu_x_floor"] = subject.cpu / base.cpu;
    state.counters["thread_ms"] = subject.thread;
    state.counters["batches"] = static_cast<double>(list_.batches().size());
  }

 private:
  struct Totals {
    double wall = 0, cpu = 0, thread = 0;  // milliseconds
    Totals& operator+=(const Totals& other) {
      wall += other.wall;
      cpu += other.cpu;
      thread += other.thread;
      return *this;
    }
    Totals& operator/=(double count) {
      wall /= count;
      cpu /= count;
      thread /= count;
      return *this;
    }
  };

  static double Milliseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
  }

  void PaintFloor(DrawList& list, const Rect& view) {
    list.Clear();
    Painter painter{list, fonts_, view};
    painter.Picture(pictures_.Find("machines/7/backdrop"), Rect::Around({0, 0}, kTallCanvas),
                    {kWhite.WithAlpha(0.99f)});
  }

  // The floor is drawn `whole`, as a bare program would, keeping nothing from frame to frame.
  template <class Paints>
  Totals Frame(const Paints& paint, bool whole = false) {
    const Totals start{Milliseconds(CLOCK_MONOTONIC), Milliseconds(CLOCK_PROCESS_CPUTIME_ID),
                       Milliseconds(CLOCK_THREAD_CPUTIME_ID)};
    paint(list_, screen_.BeginFrame());
    whole ? screen_.DrawWhole(list_) : screen_.Draw(list_);
    screen_.Present();
    return {Milliseconds(CLOCK_MONOTONIC) - start.wall,
            Milliseconds(CLOCK_PROCESS_CPUTIME_ID) - start.cpu,
            Milliseconds(CLOCK_THREAD_CPUTIME_ID) - start.thread};
  }

  BakedPictures& pictures_;
  BakedFonts& fonts_;
  Screen screen_;
  DrawList list_;
};
