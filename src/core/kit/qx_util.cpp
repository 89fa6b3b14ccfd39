/*
 * Animates an image's scale in fixed ticks, as a step sequence that waits between them.
 */
#include "core/kit/qx_util.h"

namespace QX::QXUtil {

StepSequence ImageScale(Ref<Image> image, Color color, float start, float most, float end,
                        float duration, float delay) {
  constexpr float kTick = 0.03f;
  if (delay > 0.01f) co_await Seconds{delay};
  // The way up plus the way back: 0 to 1.2 to 1 covers 1.4 in all.
  const float speed = (2 * most - end - start) / duration;
  image->color = color;
  for (float age = 0; age <= duration; age += kTick) {
    const float scale = start + speed * age;
    image->object().scale = Vec2{scale <= most ? scale : 2 * most - scale};
    co_await Seconds{kTick};
  }
  image->object().scale = Vec2{end};
}

}  // namespace QX::QXUtil
