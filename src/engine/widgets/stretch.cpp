/*
 * Moves and resizes the object from its size and position at waking, so fitting it every frame
 * does not add up.
 */
#include "engine/widgets/stretch.h"

#include "engine/game.h"

void Stretch::OnWake() {
  position_ = object().position;
  height_ = object().size.y;
  Fit();
}

void Stretch::Fit() {
  const float top = game().EdgeShift(Edge::Top), bottom = game().EdgeShift(Edge::Bottom);
  // Shifts of 100 at the top and -100 at the bottom add 200 to the height and leave the centre in
  // place.
  object().position.y = position_.y + (top + bottom) / 2;
  object().size.y = height_ + top - bottom;
}
