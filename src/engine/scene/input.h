#pragma once

#include <string>

#include "engine/scene/ref.h"
#include "platform/geometry.h"

// One thing that the player did. Mouse and touch are the same single pointer.
struct InputEvent {
  enum class Kind { Down, Move, Up, Cancel, Scroll, Back, Text, Erase, Submit };

  Kind kind;
  Vec2 at{0};        // canvas units; Down, Move, Up and Scroll
  float amount = 0;  // Scroll: wheel notches, positive away from the player
  std::string text;  // Text: UTF-8
};

// What components may ask about this frame.
struct Input {
  Vec2 pointer{0};
  bool pointerHeld = false;
  bool pointerWentDown = false;
  bool pointerWentUp = false;
  bool backPressed = false;  // and no pop-up used it
  Ref<Object> selected;      // the control touched last
};
