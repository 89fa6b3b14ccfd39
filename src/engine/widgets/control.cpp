/*
 * Turns touches into presses and values, and raises an event only on a real change.
 */
#include "engine/widgets/control.h"

void Button::OnTouchUp(bool inside) {
  if (inside) pressed_.Raise();
}

void Toggle::SetOn(bool on) {
  if (on == on_) return;
  // Set before anything is raised, so that rivals listing each other stop at the check above.
  on_ = on;
  ShowValue();
  for (const Ref<Toggle>& rival : rivals) {
    if (on && rival && rival.get() != this) rival->SetOn(false);
  }
  changed_.Raise(on);
}

void Toggle::OnTouchUp(bool inside) {
  if (inside) SetOn(!on_);
}

void Toggle::ShowValue() {
  SetShown(whenOn, on_);
  SetShown(whenOff, !on_);
}

void Slider::SetValue(float value) {
  value = std::clamp(value, 0.f, 1.f);
  if (value == value_) return;
  value_ = value;
  ShowValue();
  changed_.Raise(value);
}

// The origin is the centre: at width 200, x = 50 gives 0.75.
void Slider::OnTouchMove(Vec2 point) { SetValue(point.x / object().size.x + 0.5f); }

void Slider::ShowValue() {
  if (!fill) return;
  // Remembered once, since the lines below overwrite the authored size.
  if (!fullFill_) fullFill_ = Rect::Around(fill->position, fill->size);
  fill->size.x = fullFill_->Size().x * value_;
  fill->position.x = fullFill_->min.x + fill->size.x / 2;
}
