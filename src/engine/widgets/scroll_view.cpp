/*
 * Keeps one offset, clamped to the content's range, and places the content by it. A drag sets the
 * offset directly while OnFrame measures its speed; after release that speed carries the offset on
 * and dies away.
 */
#include "engine/widgets/scroll_view.h"

#include "engine/game.h"

namespace {

constexpr float kFriction = 3.2f;    // the speed falls to 1/e in 1/kFriction seconds
constexpr float kSmoothing = 20;     // likewise, how fast it follows the finger
constexpr float kRestingSpeed = 10;  // units a second

}  // namespace

float ScrollView::Range() const { return std::max(content->size.y - object().size.y, 0.f); }

void ScrollView::ScrollTo(float offset) {
  speed_ = 0;
  MoveTo(offset);
  // Keeps OnFrame from taking the jump for finger speed.
  lastOffset_ = offset_;
}

void ScrollView::Reveal(const Object& item) {
  // An item 200 below the middle maps to y -200, so the offset grows by 200 before clamping.
  ScrollTo(offset_ - object().ToCanvas().Unmap(item.CanvasPosition()).y);
}

void ScrollView::MoveTo(float offset) {
  const float before = std::exchange(offset_, std::clamp(offset, 0.f, Range()));
  // At offset 0 the content's top edge meets the top of the box.
  content->position.y = object().size.y / 2 + offset_;
  if (offset_ != before) scrolled.Raise(Range() > 0 ? offset_ / Range() : 0);
}

void ScrollView::OnFrame() {
  const float seconds = game().unscaledFrameTime();
  if (seconds <= 0) return;
  if (held()) {
    const float dragged = (offset_ - lastOffset_) / seconds;
    // The cap at 1 keeps a long frame from overshooting the finger's speed.
    speed_ += (dragged - speed_) * std::min(kSmoothing * seconds, 1.f);
  } else {
    speed_ = std::abs(speed_) < kRestingSpeed ? 0 : speed_ * std::exp(-kFriction * seconds);
    MoveTo(offset_ + speed_ * seconds);  // at rest too: the content may have shrunk
  }
  lastOffset_ = offset_;
}

void ScrollView::OnTouchDown(Vec2 point) {
  ScrollTo(offset_);
  // Landing at y 100 with offset 50 gives -50; moving to 130 then gives offset 80.
  grip_ = offset_ - point.y;
}

void ScrollView::OnTouchMove(Vec2 point) { MoveTo(grip_ + point.y); }
