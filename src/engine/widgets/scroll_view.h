#pragma once

#include "engine/widgets/control.h"

// Scrolls `content` up and down through its object's box, with inertia. The content's origin is
// the middle of its top edge, so its items lie at negative y, and its size.y is how far they reach.
class ScrollView : public Control {
 public:
  Ref<Object> content;
  Event<float> scrolled;  // the share scrolled: 0 at the top, 1 at the bottom

  float offset() const { return offset_; }
  // The largest offset.
  float Range() const;
  // Jumps, and stops any gliding.
  void ScrollTo(float offset);
  // Brings an object of the content as near to the middle as it can come.
  void Reveal(const Object& item);

 protected:
  void OnWake() override { ScrollTo(offset_); }
  void OnFrame() override;
  void OnTouchDown(Vec2 point) override;
  void OnTouchMove(Vec2 point) override;

 private:
  void MoveTo(float offset);

  float offset_ = 0;
  float lastOffset_ = 0;
  float speed_ = 0;  // units a second
  float grip_ = 0;   // the offset less the finger's height when it landed
};
