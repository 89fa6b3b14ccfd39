#pragma once

#include <limits>

#include "engine/draw/painter.h"
#include "engine/scene/object.h"

// Each particle takes a value between the two.
struct Spread {
  float low = 0;
  float high = low;
};

struct ParticleStyle {
  std::vector<const Sprite*> sprites;  // each particle takes one; none draws plain squares
  std::vector<Color> colors{kWhite};   // likewise
  Blend blend = Blend::Normal;
  int burst = 0;   // at the first moment
  float rate = 0;  // a second after that, until `duration`
  float duration = std::numeric_limits<float>::infinity();
  bool prewarmed = false;  // as if it had been running before it was shown
  float life = 1;          // seconds
  Vec2 area{0};            // the box in which they are born
  Spread direction{0, 360};
  Spread speed;
  Vec2 gravity{0};  // units a second squared
  Spread size{40};
  Spread spin;            // degrees a second
  float tumble = 0;       // turns a second about the vertical axis, like a tossed coin
  bool twinkles = false;  // grows from nothing and shrinks again
  float fade = 0.25f;     // the last share of its life, over which it fades
};

// Starts when its object is shown. Every particle is a function of its number and its age, so an
// emitter costs nothing until it is drawn and takes nothing from the game's random source.
class Particles : public Component {
 public:
  explicit Particles(ParticleStyle particleStyle) : style(std::move(particleStyle)) {}

  ParticleStyle style;

 protected:
  void OnShow() override { Begin(); }
  void OnDraw(Painter& painter) override;

 private:
  void Begin();
  void DrawOne(Painter& painter, int number, float age) const;

  double startedAt_ = 0;
  int run_ = 0;  // varies the scatter from one showing to the next
};
