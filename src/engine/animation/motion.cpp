/*
 * Builds animations as functions from seconds to a Pose. Easing curves shape the way between
 * keyframes, Wave and Swell drive the endless motions, and wrappers such as After and Loop only
 * change the time passed on. The motions hold copies of their arguments and no changing state, so
 * they can be asked for any moment in any order.
 */
#include "engine/animation/motion.h"

#include <cstdint>

#include "platform/ranges.h"

Motion operator+(const Motion& a, const Motion& b) {
  return [a, b](float seconds) { return a(seconds) + b(seconds); };
}

namespace ease {

float Linear(float t) { return std::clamp(t, 0.f, 1.f); }

float In(float t) { return Linear(t) * Linear(t); }

float Out(float t) { return 1 - In(1 - t); }

// Slow at both ends: a half gives 0.25 * 2 = 0.5.
float InOut(float t) { return In(t) * (3 - 2 * Linear(t)); }

float Back(float t) {
  constexpr float kOvershoot = 2;
  const float left = 1 - Linear(t);
  // Passes 1 once a third of the time is over: at a half it is 1 - 0.25 * (1.5 - 2) = 1.125, and
  // it comes back to 1 at the end.
  return 1 - left * left * ((kOvershoot + 1) * left - kOvershoot);
}

float Bounce(float t) {
  const float left = 1 - Linear(t);
  // The angle grows to 450 degrees, a turn and a quarter, so x vanishes three times and the value
  // touches 1 each time, the last at the end. The factor left makes the rebounds smaller.
  return 1 - std::abs(Direction(In(t) * 450).x) * left;
}

}  // namespace ease

namespace motion {
namespace {

// From -1 to 1, rising through 0 at the start.
float Wave(float seconds, float period, float phase) {
  // Keeps only the fraction of a period, so the angle stays within one turn however long the
  // animation runs.
  return Direction(std::fmod(seconds / period + phase, 1.f) * 360).y;
}

// From 0 to 1 and back.
float Swell(float seconds, float period, float phase) {
  // The quarter period back starts the wave at its lowest point: 0 at the start, 1 after half a
  // period.
  return (1 + Wave(seconds, period, phase - 0.25f)) / 2;
}

// The share may exceed 1 under ease::Back. Offset, scale and rotation follow it past the end, but
// alpha is held within 0 and 1.
Pose Between(const Pose& a, const Pose& b, float share) {
  return {glm::mix(a.offset, b.offset, share), glm::mix(a.scale, b.scale, share),
          glm::mix(a.rotation, b.rotation, share),
          std::clamp(glm::mix(a.alpha, b.alpha, share), 0.f, 1.f)};
}

}  // namespace

Motion Keyframes(std::vector<Keyframe> frames) {
  return [frames = std::move(frames)](float seconds) {
    // Finds the first frame later than now, so the frames must be sorted by time and there must be
    // at least one. Of two frames at the same time the later entry wins, and the division below
    // never meets a zero span.
    const auto next = rng::upper_bound(frames, seconds, {}, &Keyframe::time);
    if (next == frames.begin()) return next->pose;
    const Keyframe& last = *(next - 1);
    if (next == frames.end()) return last.pose;
    const float share = (seconds - last.time) / (next->time - last.time);
    return Between(last.pose, next->pose, next->ease(share));
  };
}

Motion Hold(Pose pose) {
  return [pose](float) { return pose; };
}

Motion After(float seconds, Motion motion) {
  return
      [seconds, motion = std::move(motion)](float t) { return motion(std::max(t - seconds, 0.f)); };
}

Motion Loop(float period, Motion motion) {
  // The period must not be 0. With a period of 2, second 5 shows the pose of second 1.
  return [period, motion = std::move(motion)](float t) { return motion(std::fmod(t, period)); };
}

Motion Pulse(float growth, float period, float phase) {
  return [=](float t) { return Pose{.scale = Vec2{1 + growth * Swell(t, period, phase)}}; };
}

Motion Bob(float height, float period, float phase) {
  return [=](float t) { return Pose{.offset = {0, height * Wave(t, period, phase)}}; };
}

Motion Sway(float degrees, float period, float phase) {
  return [=](float t) { return Pose{.rotation = degrees * Wave(t, period, phase)}; };
}

Motion Glimmer(float lowestAlpha, float period, float phase) {
  // Starts opaque at phase 0 and is at lowestAlpha after half a period.
  return [=](float t) { return Pose{.alpha = 1 - (1 - lowestAlpha) * Swell(t, period, phase)}; };
}

Motion Spin(float degreesPerSecond) {
  return [=](float t) { return Pose{.rotation = std::fmod(degreesPerSecond * t, 360.f)}; };
}

Motion Shake(float distance) {
  return [=](float t) {
    // The two periods differ, so the path repeats only after 1.87 seconds, which is 17 of one and
    // 11 of the other.
    return Pose{.offset = distance * Vec2{Wave(t, 0.11f, 0), Wave(t, 0.17f, 0) / 2}};
  };
}

Motion PopIn(float seconds) {
  // The empty last pose is the object's own placement; ease::Back carries the scale to about 1.13
  // on the way there.
  return Keyframes({{0, {.scale = Vec2{0}, .alpha = 0}}, {seconds, {}, ease::Back}});
}

Motion PopOut(float seconds) {
  return Keyframes({{0, {}}, {seconds, {.scale = Vec2{0}, .alpha = 0}, ease::In}});
}

Motion FadeIn(float seconds) { return Keyframes({{0, {.alpha = 0}}, {seconds, {}}}); }

Motion FadeOut(float seconds) { return Keyframes({{0, {}}, {seconds, {.alpha = 0}}}); }

Motion SlideIn(Vec2 from, float seconds) {
  // ease::Out covers most of the way early: at half the time only a quarter of `from` is left.
  return Keyframes({{0, {.offset = from}}, {seconds, {}, ease::Out}});
}

}  // namespace motion

float Scatter(int index, int salt) {
  // Unsigned arithmetic wraps by definition, so negative or large arguments are fine and give the
  // same number each time.
  std::uint32_t bits = static_cast<std::uint32_t>(index) * 0x9e3779b1U +
                       static_cast<std::uint32_t>(salt) * 0x632be5abU + 0x1b56c4e9U;
  for (int round = 0; round < 2; ++round) bits = (bits ^ bits >> 15) * 0x735a2d97U;
  // The 24 bits kept fit a float exactly, so the result stays below 1; all 32 could round up to
  // it.
  return static_cast<float>(bits >> 8) / (1 << 24);
}
