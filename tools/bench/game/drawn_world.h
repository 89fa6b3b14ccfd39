#pragma once

#include <functional>

#include "engine/draw/draw_list.h"
#include "game/figures.h"
#include "host/graphics/screen.h"
#include "lab/world/world.h"

namespace bench {

// The whole game on the lab's stepped clock, each frame stepped and drawn as the game does it,
// onto a screen in memory of the window's usual size. The floor is drawn on the same screen: the
// backdrop of machine 7 over the whole of it.
class DrawnWorld {
 public:
  static constexpr Pixels kSize{540, 960};

  DrawnWorld();

  lab::World& world() { return world_; }
  // Of the frame last drawn.
  std::size_t batches() const { return list_.batches().size(); }
  std::size_t triangles() const;
  Game& game() { return world_.game(); }

  // Each returns its wall time in milliseconds, from the step to the presented frame.
  double Frame();
  // The processor time of the last of those, the driver's drawing threads included.
  double lastCpuMs() const { return lastCpuMs_; }
  double FloorFrame();
  // Loads a scene, or enters a machine if the name is one, and draws its first frame.
  double Load(const std::string& scene);
  void Wait(double seconds);
  // Frames until the condition holds; throws when it has not after `limit` game seconds.
  void WaitUntil(const std::function<bool()>& condition, double limit, const char* what);

 private:
  double Timed(const std::function<void()>& work);
  void Draw();

  lab::World world_;
  double lastCpuMs_ = 0;
  Screen screen_;
  DrawList list_;
};

// The frames of a scene in a given moment, with frames of the floor in between.
struct FrameCost {
  Spread frame;
  Spread floor;
  double cpuFrame = 0, cpuFloor = 0;  // medians of processor time
  double batches = 0, triangles = 0;  // means over the frames sampled
};

// Samples `count` frames in which `during` held before the frame was stepped. Before any other
// frame, which is stepped and drawn but not counted, `steer` may press or rig something to bring
// that moment about again. Floor frames come in turns between them, so a machine that grows busy
// slows both alike.
FrameCost SampleFrames(DrawnWorld& drawn, int count, const std::function<bool()>& during,
                       const std::function<void()>& steer);

}  // namespace bench
