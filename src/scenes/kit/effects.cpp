/*
 * Builds lights and particle showers under a parent and returns a handle to each. The rays, bulbs,
 * spinner and flying coins are drawn by functions that work out the whole picture from the seconds
 * they are given and store nothing between frames. The glow, halo and flash are a picture or a
 * fill, the last two animated, and the particle effects differ in the style they hand to one
 * shared helper. Sprites and sizes are looked up or captured once, when an effect is built.
 */
#include "scenes/kit/effects.h"

namespace ui {
namespace {

Ref<Particles> Emitter(Parent parent, std::string name, Vec2 at, ParticleStyle style) {
  return Group(parent, std::move(name), at)->Add<Particles>(std::move(style));
}

// The function moves into the component and runs long after this call, so what it needs from the
// caller's locals must be captured by value.
Ref<Object> Sketch(Parent parent, std::string name, Vec2 at, Drawing::Function function) {
  return Group(parent, std::move(name), at)->Add<Drawing>(std::move(function));
}

// An even number of evenly spaced points around a rounded rectangle.
std::vector<Vec2> Around(Vec2 size, float radius, float spacing) {
  // An oversized radius such as kRound shrinks to half the shorter side: 200 by 100 gets 50, which
  // leaves a reach of {50, 0} and so no straight part on the right.
  radius = std::min({radius, size.x / 2, size.y / 2});
  const Vec2 reach = size / 2.f - radius;  // to the centre of a corner
  const float bend = radius * std::numbers::pi_v<float> / 2;
  const float half = 2 * (reach.x + reach.y + bend);
  // Rounding fits whole gaps into the half outline, so the real spacing only comes near `spacing`.
  // For that 200 by 100 pill, half is 257 and a spacing of 52 gives 5 points, 10 in all. At least
  // one keeps the division below valid.
  const int perHalf = std::max(static_cast<int>(std::lround(half / spacing)), 1);
  std::vector<Vec2> points;
  for (int i = 0; i < perHalf; ++i) {
    // Up the right side, round, along the top, round again.
    float left = half * static_cast<float>(i) / static_cast<float>(perHalf);
    // Uses up as much of the remaining distance as one stretch of the outline holds. The calls
    // must stay in the order of the outline, since each starts from what the last one left.
    const auto walk = [&left](float length) {
      const float step = std::min(left, length);
      left -= step;
      return step;
    };
    const float up = walk(2 * reach.y), first = walk(bend), along = walk(2 * reach.x);
    // Both bends add to one angle, 0 to 90 degrees for the first corner and on to 180 for the
    // second. Square corners have no bend, and the test avoids dividing by zero.
    const float degrees = bend > 0 ? 90 * (first + walk(bend)) / bend : 0;
    points.push_back(Vec2{reach.x - along, up - reach.y} + Direction(degrees) * radius);
  }
  // The outline is symmetric about its centre, so the other half is the first one negated; this
  // also makes the count even.
  for (int i = 0; i < perHalf; ++i) points.push_back(-points[i]);
  return points;
}

}  // namespace

Ref<Image> Glow(Parent parent, const LightOptions& options) {
  return Picture(
      parent, "ui/glow",
      {.at = options.at, .size = options.size, .tint = options.color, .blend = Blend::Add});
}

Ref<Object> Rays(Parent parent, const LightOptions& options) {
  return Sketch(parent, "Rays", options.at, [options](Painter& painter, float seconds) {
    constexpr int kRays = 14;
    constexpr float kStep = 360.f / kRays;
    const Color tip = options.color.WithAlpha(0);
    for (int ray = 0; ray < kRays; ++ray) {
      // Turns 14 degrees a second. Wrapping at one step, about 25.7 degrees, does not show,
      // because the sunburst looks the same after each step.
      const float angle = static_cast<float>(ray) * kStep - std::fmod(seconds * 14, kStep);
      const std::array<Painter::Corner, 3> wedge{
          {{{0, 0}, options.color},
           {Direction(angle) * options.size / 2.f, tip},
           {Direction(angle + kStep / 2) * options.size / 2.f, tip}}};
      painter.Polygon(nullptr, wedge, Blend::Add);
    }
  });
}

Ref<Object> Halo(Parent parent, Vec2 at, Vec2 size, Color color) {
  const Ref<Image> halo = Picture(
      parent, "ui/halo", {.at = at, .box = size + 64.f, .tint = color, .blend = Blend::Add});
  halo->hollow = true;
  Animate(halo, motion::Glimmer(0.5f, 0.9f));
  return halo;
}

Ref<Object> Bulbs(Parent parent, Vec2 at, Vec2 size, float radius, float lampsPerSecond) {
  const Sprite* bulb = parent->game().sprite("ui/bulb");
  const std::vector<Vec2> lamps = Around(size, radius, 52);
  return Sketch(parent, "Bulbs", at, [=](Painter& painter, float seconds) {
    for (std::size_t i = 0; i < lamps.size(); ++i) {
      // Neighbours are half a turn apart, so one is at its brightest while the next is dark. This
      // closes without a seam only because the number of lamps is even. At 3 lamps per second a
      // lamp goes from bright to dark in a third of a second.
      const float lit =
          (1 + Direction((seconds * lampsPerSecond + static_cast<float>(i)) * 180).x) / 2;
      painter.Picture(bulb, Rect::Around(lamps[i], Vec2{30 + 20 * lit}),
                      {Mix(Rgb(0xffb050), kWhite, lit)});
    }
  });
}

Ref<Object> Spinner(Parent parent, Vec2 at, float size) {
  const Sprite* bulb = parent->game().sprite("ui/bulb");
  return Sketch(parent, "Spinner", at, [=](Painter& painter, float seconds) {
    constexpr int kDots = 10;
    for (int i = 0; i < kDots; ++i) {
      const float share = static_cast<float>(i) / kDots;
      // Each dot flares to 1 and fades over a second, a tenth of a second after the dot with the
      // next higher index, so the light runs round the ring once a second, against the order of
      // the indices.
      const float lit = 1 - std::fmod(seconds + share, 1.f);
      painter.Picture(
          bulb, Rect::Around(Direction(share * 360) * size * 0.4f, Vec2{size * (0.2f + lit / 4)}),
          {kWhite.WithAlpha(0.3f + lit * 0.7f)});
    }
  });
}

Ref<Object> Flash(Parent parent, Color color, float seconds) {
  Ref<Object> flash = Fill(parent, color);
  Animate(flash, motion::Keyframes({{0, {.alpha = 0.75f}}, {seconds, {.alpha = 0}, ease::Out}}));
  return flash;
}

Ref<Particles> Sparkles(Parent parent, Vec2 at, Vec2 area, float perSecond) {
  return Emitter(parent, "Sparkles", at,
                 {.sprites = {parent->game().sprite("ui/sparkle")},
                  .rate = perSecond,
                  .prewarmed = true,
                  .life = 0.9f,
                  .area = area,
                  .size = {40, 76},
                  .twinkles = true});
}

Ref<Particles> CoinRain(Parent parent, float perSecond) {
  // Starts above the tall canvas so that coins enter from out of sight. A slow one falls about 600
  // * 2.1 + 650 * 2.1 * 2.1 / 2 = 2690 units in its life; a shorter life would end the fall higher
  // up.
  return Emitter(parent, "CoinRain", {0, kTallCanvas.y / 2 + 60},
                 {.sprites = {parent->game().sprite("ui/coin")},
                  .rate = perSecond,
                  .life = 2.1f,
                  .area = {kCanvas.x, 0},
                  .direction = {262, 278},
                  .speed = {600, 950},
                  .gravity = {0, -650},
                  .size = {70, 125},
                  .spin = {-90, 90},
                  .tumble = 1.1f,
                  .fade = 0});
}

Ref<Particles> Confetti(Parent parent, float perSecond) {
  return Emitter(parent, "Confetti", {0, kTallCanvas.y / 2},
                 {.colors = {kGold, Rgb(0xff4f7a), Rgb(0x4fd8ff), Rgb(0x7dff6a), Rgb(0xc58aff)},
                  .rate = perSecond,
                  .prewarmed = true,
                  .life = 4.5f,
                  .area = {kCanvas.x, 0},
                  .direction = {255, 285},
                  .speed = {380, 600},
                  .size = {16, 28},
                  .spin = {-200, 200},
                  .tumble = 1.2f});
}

Ref<Particles> CoinBurst(Parent parent, Vec2 at, float perSecond) {
  // The fastest coins, thrown straight up, rise 1600 * 1600 / (2 * 2300), about 556 units, and are
  // back below their start before their 1.5 seconds end.
  return Emitter(parent, "CoinBurst", at,
                 {.sprites = {parent->game().sprite("ui/coin")},
                  .burst = 18,
                  .rate = perSecond,
                  .life = 1.5f,
                  .direction = {58, 122},
                  .speed = {800, 1600},
                  .gravity = {0, -2300},
                  .size = {60, 105},
                  .spin = {-120, 120},
                  .tumble = 1.4f});
}

Ref<Particles> StarBurst(Parent parent, Vec2 at, Color color) {
  return Emitter(parent, "StarBurst", at,
                 {.sprites = {parent->game().sprite("ui/sparkle")},
                  .colors = {color, kWhite},
                  .blend = Blend::Add,
                  .burst = 22,
                  .life = 0.8f,
                  .speed = {160, 560},
                  .gravity = {0, -300},
                  .size = {40, 90},
                  .spin = {-180, 180},
                  .fade = 0.6f});
}

Ref<Object> FlyingCoins(Parent parent, std::string name, Vec2 from, Vec2 to) {
  Ref<Object> flight = HiddenGroup(parent, std::move(name));
  flight->floats = true;
  SoundOnShow(flight, "ui/coins");
  const Sprite* coin = parent->game().sprite("ui/coin");
  flight->Add<Drawing>([=, &game = parent->game()](Painter& painter, float seconds) {
    // Asked for every frame, so the landing point follows the bar; `from` is not shifted.
    const Vec2 bar = to + Vec2{0, game.EdgeShift(Edge::Top)};
    constexpr int kCoins = 16;
    constexpr float kEach = 0.85f;  // seconds in the air
    for (int i = 0; i < kCoins; ++i) {
      // Launches are spread over 1.5 - 0.85 = 0.65 seconds. Coin 15 leaves at about 0.61 and lands
      // at 1.46, so all are home within kCoinFlight. At or below 0 a coin has not left yet, and
      // from 1 on it has arrived.
      const float flown =
          (seconds - (kCoinFlight - kEach) * static_cast<float>(i) / kCoins) / kEach;
      if (flown <= 0 || flown >= 1) continue;
      // Each is flung out to a point of its own, and drawn in from there.
      const Vec2 flung = from + Direction(Scatter(i) * 360) * (90 + 170 * Scatter(i, 1));
      // The eased arguments pass 1 (flown * 6 nears 6), so this relies on ease::Out holding its
      // end value there. Scatter must likewise give the same result for the same index every
      // frame, or the coins would jump about.
      const Vec2 at = glm::mix(glm::mix(from, flung, ease::Out(flown * 2)), bar, ease::In(flown));
      const float size = 96 * ease::Out(flown * 6) * (1 - flown / 4);
      // Narrowing the width, never below a quarter of the height, makes the flat sprite seem to
      // spin.
      const float turn = std::abs(Direction((flown + Scatter(i, 2)) * 400).x);
      painter.Picture(coin, Rect::Around(at, {size * (0.25f + 0.75f * turn), size}));
    }
  });
  return flight;
}

}  // namespace ui
