/*
 * Draws the particles afresh each frame from the clock alone and stores none of them. Begin sets
 * the starting time and moves on the run number, OnDraw works out which numbers are alive and how
 * old, and DrawOne turns a number and an age into one picture. Burst particles take the numbers
 * below style.burst and the steady ones those after it.
 */
#include "engine/animation/particles.h"

#include "engine/animation/motion.h"
#include "engine/game.h"

void Particles::Begin() {
  // Prewarmed, the clock opens one whole life in, so the steady stream is under way and the burst
  // is already over.
  startedAt_ = game().time() - (style.prewarmed ? style.life : 0);
  ++run_;
}

void Particles::OnDraw(Painter& painter) {
  const double now = game().time() - startedAt_;
  const double lastBirth = std::min<double>(now, style.duration);
  if (lastBirth < 0) return;
  for (int number = 0; now < style.life && number < style.burst; ++number) {
    DrawOne(painter, number, static_cast<float>(now));
  }
  if (style.rate <= 0) return;
  // With rate 10, life 1 and now 2.5, this gives 15, and the loop draws 15 to 25, aged 1 down to
  // 0.
  const auto oldest = static_cast<int>(std::ceil(std::max(now - style.life, 0.0) * style.rate));
  for (int nth = oldest; nth <= lastBirth * style.rate; ++nth) {
    DrawOne(painter, style.burst + nth, static_cast<float>(now - nth / double{style.rate}));
  }
}

void Particles::DrawOne(Painter& painter, int number, float age) const {
  // Each next() takes a new salt, so the order of the calls below must stay the same from frame to
  // frame. At most 10 are made, within the 16 that part one run from the next.
  int salt = run_ * 16;
  const auto next = [&] { return Scatter(number, ++salt); };
  const auto within = [&](Spread spread) { return glm::mix(spread.low, spread.high, next()); };
  const auto oneOf = [&](const auto& choices) {
    return choices[static_cast<std::size_t>(next() * static_cast<float>(choices.size()))];
  };

  const Vec2 birthplace = style.area * (Vec2{next(), next()} - 0.5f);
  const Vec2 heading = Direction(within(style.direction));
  const Vec2 position =
      birthplace + heading * within(style.speed) * age + style.gravity * age * age / 2.f;
  const float lived = age / style.life;
  Vec2 scale{within(style.size) * (style.twinkles ? Direction(lived * 180).y : 1)};
  if (style.tumble != 0) scale.x *= Direction((age * style.tumble + next()) * 360).x;
  const float spin = within(style.spin);
  const float rotation = spin == 0 ? 0 : spin * age + next() * 360;

  Painter own = painter;
  own.transform = painter.transform * Transform::Of(position, scale, rotation);
  if (style.fade > 0) own.alpha *= ease::Linear((1 - lived) / style.fade);
  const Sprite* sprite = style.sprites.empty() ? nullptr : oneOf(style.sprites);
  const Vec2 shape = sprite ? sprite->size / sprite->size.y : Vec2{1};
  own.Picture(sprite, Rect::Around({0, 0}, shape),
              {.color = oneOf(style.colors), .blend = style.blend});
}
