#pragma once

#include "engine/animation/particles.h"
#include "scenes/kit/basics.h"

// Light and celebration. Each starts when it, or a parent, is shown.
namespace ui {

struct LightOptions {
  Vec2 at{0};
  float size = 600;  // across
  Color color = kGold.WithAlpha(0.55f);
};
Ref<Image> Glow(Parent parent, const LightOptions& options);
// A slowly turning sunburst.
Ref<Object> Rays(Parent parent, const LightOptions& options);
// A breathing light around a rounded rectangle.
Ref<Object> Halo(Parent parent, Vec2 at, Vec2 size, Color color = kGold);
// Lamps that chase each other around a rounded rectangle, or around a circle with radius kRound.
Ref<Object> Bulbs(Parent parent, Vec2 at, Vec2 size, float radius, float lampsPerSecond = 3);
// Dots that circle while something is awaited.
Ref<Object> Spinner(Parent parent, Vec2 at, float size = 160);
// One flash over the whole screen.
Ref<Object> Flash(Parent parent, Color color = kWhite, float seconds = 0.5f);

Ref<Particles> Sparkles(Parent parent, Vec2 at, Vec2 area, float perSecond = 3);
// These two fall over the whole screen for as long as they are shown.
Ref<Particles> CoinRain(Parent parent, float perSecond = 22);
Ref<Particles> Confetti(Parent parent, float perSecond = 30);
// Coins thrown up from a point: one handful, then `perSecond`.
Ref<Particles> CoinBurst(Parent parent, Vec2 at, float perSecond = 0);
Ref<Particles> StarBurst(Parent parent, Vec2 at, Color color = kGold);

// A hidden stream of coins, above the pop-ups, that takes kCoinFlight seconds to reach `to`, a
// point of the top bar (usually kBalanceCoin) that moves with the bar on a tall screen. Show or
// replay it.
inline constexpr float kCoinFlight = 1.5f;
Ref<Object> FlyingCoins(Parent parent, std::string name, Vec2 from, Vec2 to);

}  // namespace ui
