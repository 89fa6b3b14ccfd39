#pragma once

#include <functional>
#include <vector>

#include "engine/draw/transform.h"

// A pose for every moment since an animation began. It is asked only when a frame is drawn, so it
// must depend on nothing but the time.
class Motion {
 public:
  Motion() = default;
  template <class Function>
  requires std::is_invocable_r_v<Pose, Function, float> &&
      (!std::is_same_v<Function, Motion>)Motion(Function function)
      : function_(std::move(function)) {}

  Pose operator()(float seconds) const { return function_ ? function_(seconds) : Pose{}; }

 private:
  std::function<Pose(float)> function_;
};

// Both at once.
Motion operator+(const Motion& a, const Motion& b);

// Each maps 0..1 to 0..1, and holds its ends outside that.
namespace ease {
float Linear(float t);
float In(float t);
float Out(float t);
float InOut(float t);
float Back(float t);  // overshoots and returns
float Bounce(float t);
}  // namespace ease

namespace motion {

struct Keyframe {
  float time;
  Pose pose;
  float (*ease)(float) = ease::InOut;  // of the way here from the frame before
};

// Holds the first pose before its time and the last one after.
Motion Keyframes(std::vector<Keyframe> frames);
Motion Hold(Pose pose);
// Holds the motion's first pose for `seconds`.
Motion After(float seconds, Motion motion);
Motion Loop(float period, Motion motion);

// Endless. Periods are in seconds, phases in periods.
Motion Pulse(float growth, float period, float phase = 0);
Motion Bob(float height, float period, float phase = 0);
Motion Sway(float degrees, float period, float phase = 0);
Motion Glimmer(float lowestAlpha, float period, float phase = 0);
Motion Spin(float degreesPerSecond);
Motion Shake(float distance);

// Once.
Motion PopIn(float seconds = 0.35f);
Motion PopOut(float seconds = 0.25f);
Motion FadeIn(float seconds);
Motion FadeOut(float seconds);
Motion SlideIn(Vec2 from, float seconds);

}  // namespace motion

// A number from 0 to 1 that looks random and depends only on its arguments: for scattering
// decoration without drawing on the game's random source.
float Scatter(int index, int salt = 0);
