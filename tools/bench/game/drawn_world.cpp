/*
 * Steps a lab world, draws it on a screen and measures what its frames cost. Every kind of frame
 * runs inside Timed, which returns the wall time and leaves the processor time in lastCpuMs_,
 * where the next timed call overwrites it. SampleFrames takes turns between game frames and floor
 * frames, so that a busy machine weighs on both, and sums them up in one FrameCost.
 */
#include "game/drawn_world.h"

#include <ctime>
#include <stdexcept>

#include "engine/draw/painter.h"
#include "lab/failure.h"

namespace bench {
namespace {

constexpr int kTurn = 8;           // frames of one kind before the other takes over
constexpr double kMostIdle = 120;  // game seconds of steering without the moment coming

double NowMs(clockid_t clock = CLOCK_MONOTONIC) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

bool IsMachine(const std::string& scene) {
  // The empty name is ruled out first, because all_of holds for an empty range.
  return !scene.empty() && std::ranges::all_of(scene, [](char c) { return std::isdigit(c); });
}

}  // namespace

// The screen is built from the world's pictures and fonts, so world_ has to be declared before
// screen_.
DrawnWorld::DrawnWorld() : screen_(world_.camera().pictures, world_.camera().fonts, kSize) {}

double DrawnWorld::Timed(const std::function<void()>& work) {
  const double start = NowMs(), cpuStart = NowMs(CLOCK_PROCESS_CPUTIME_ID);
  work();
  // This clock adds up all threads of the process, so the result can exceed the wall time: two
  // threads busy for 5 ms side by side count as 10.
  lastCpuMs_ = NowMs(CLOCK_PROCESS_CPUTIME_ID) - cpuStart;
  return NowMs() - start;
}

void DrawnWorld::Draw() {
  game().Draw(list_, screen_.BeginFrame());
  screen_.Draw(list_);
  screen_.Present();
}

std::size_t DrawnWorld::triangles() const {
  // Three indices make one triangle, so 600 give 200. The sum covers whatever the list holds now,
  // which after FloorFrame is the floor.
  std::size_t indices = 0;
  for (const DrawList::Batch& batch : list_.batches()) indices += batch.indices.size();
  return indices / 3;
}

double DrawnWorld::Frame() {
  return Timed([&] {
    world_.Step();
    Draw();
  });
}

double DrawnWorld::FloorFrame() {
  return Timed([&] {
    list_.Clear();
    Painter painter{list_, world_.camera().fonts, screen_.BeginFrame()};
    painter.Picture(world_.camera().pictures.Find("machines/7/backdrop"),
                    Rect::Around({0, 0}, kTallCanvas), {kWhite.WithAlpha(0.99f)});
    screen_.DrawWhole(list_);  // as a bare program would, keeping nothing
    screen_.Present();
  });
}

double DrawnWorld::Load(const std::string& scene) {
  return Timed([&] {
    // The lab steps the frame that builds the scene and the one in which it starts; the second
    // is drawn, which reads its pictures.
    if (IsMachine(scene)) {
      try {
        world_.Enter(std::stoi(scene));
      } catch (const lab::Failure&) {
        world_.Load(scene);  // a scene with a number for a name that the lobby does not enter
      }
    } else {
      world_.Load(scene);
    }
    Draw();
  });
}

void DrawnWorld::Wait(double seconds) {
  for (double waited = 0; waited < seconds; waited += lab::World::kFrame) Frame();
}

void DrawnWorld::WaitUntil(const std::function<bool()>& condition, double limit, const char* what) {
  // The condition is tested before the first frame, so nothing is drawn when it already holds. The
  // limit counts game time, not wall time.
  for (double waited = 0; !condition(); waited += lab::World::kFrame) {
    if (waited > limit) throw std::runtime_error(std::string{what} + " never came");
    Frame();
  }
}

FrameCost SampleFrames(DrawnWorld& drawn, int count, const std::function<bool()>& during,
                       const std::function<void()>& steer) {
  std::vector<double> frames, floors, cpuFrames, cpuFloors;
  for (int warm = 0; warm < kTurn; ++warm) {  // reads pages, glyphs and shaders
    drawn.FloorFrame();
    drawn.Frame();
  }
  double idle = 0, batches = 0, triangles = 0;
  while (std::ssize(frames) < count) {
    if (!during()) {
      // Counts an unbroken stretch of idle frames, since each recorded frame sets it back to 0.
      if ((idle += lab::World::kFrame) > kMostIdle) {
        throw std::runtime_error("the moment to measure did not come back");
      }
      steer();
      // Drawn to move the game on, but left out of the samples.
      drawn.Frame();
      continue;
    }
    idle = 0;
    frames.push_back(drawn.Frame());
    cpuFrames.push_back(drawn.lastCpuMs());
    // Batches and triangles are read before the floor's turn, which refills the same list.
    batches += static_cast<double>(drawn.batches());
    triangles += static_cast<double>(drawn.triangles());
    // A floor turn follows each full turn of recorded frames. With a count of 20 it comes after
    // frames 8 and 16, giving 16 floor frames; count must be at least kTurn to give any.
    if (frames.size() % kTurn == 0) {
      for (int i = 0; i < kTurn; ++i) {
        floors.push_back(drawn.FloorFrame());
        cpuFloors.push_back(drawn.lastCpuMs());
      }
    }
  }
  // The loop ends with exactly count recorded frames, so the last two values are means per frame.
  return {SpreadOf(std::move(frames)),
          SpreadOf(std::move(floors)),
          SpreadOf(std::move(cpuFrames)).median,
          SpreadOf(std::move(cpuFloors)).median,
          batches / count,
          triangles / count};
}

}  // namespace bench
