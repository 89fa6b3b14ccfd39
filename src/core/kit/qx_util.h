#pragma once

#include "engine/widgets/image.h"

namespace QX::QXUtil {

// The dialogs' pop-in: grows the image from `start` to `most` and shrinks it back to `end`, at one
// speed, over `duration` seconds.
StepSequence ImageScale(Ref<Image> image, Color color, float start, float most, float end,
                        float duration, float delay);

}  // namespace QX::QXUtil
