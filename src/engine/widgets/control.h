#pragma once

#include <optional>

#include "engine/scene/operation.h"

// Takes the touches that land in its object's box, unless another lies on top of it.
class Control : public Component {
 public:
  // One that is not interactable still takes the touch, and does nothing.
  bool interactable = true;
  // Raised as the finger lands: for feedback.
  Event<> touched;

  bool held() const { return held_; }
  // The names of what it is bound to.
  virtual std::vector<OperationName> Operations() const { return {}; }

 protected:
  friend class Touches;
  // Points are in the object's own coordinates.
  virtual void OnTouchDown(Vec2 /*point*/) {}
  virtual void OnTouchMove(Vec2 /*point*/) {}
  // `inside`: the finger was lifted over the control, and nothing had come between them.
  virtual void OnTouchUp(bool /*inside*/) {}

 private:
  bool held_ = false;
};

// Swallows touches.
class Cover : public Control {};

class Button : public Control {
 public:
  template <class... Functions>
  void OnPress(Operation<Functions>... operations) {
    (pressed_.Add(std::move(operations)), ...);
  }
  std::vector<OperationName> Operations() const override { return pressed_.names(); }
  // Runs what it is bound to, as a touch that ends on it does: for the back key.
  void Press() { pressed_.Raise(); }

 protected:
  void OnTouchUp(bool inside) override;

 private:
  Event<> pressed_;
};

// Fires whenever its value changes, also when code changes it.
class Toggle : public Control {
 public:
  explicit Toggle(bool on = false) : on_(on) {}

  template <class... Functions>
  void OnChange(Operation<Functions>... operations) {
    (changed_.Add(std::move(operations)), ...);
  }
  bool isOn() const { return on_; }
  void SetOn(bool on);
  std::vector<OperationName> Operations() const override { return changed_.names(); }

  Ref<Object> whenOn, whenOff;      // shown to match the value
  std::vector<Ref<Toggle>> rivals;  // switched off when this one is switched on

 protected:
  void OnWake() override { ShowValue(); }
  void OnTouchUp(bool inside) override;

 private:
  void ShowValue();

  bool on_;
  Event<bool> changed_;
};

// A value from 0 to 1, dragged along the object's width; a progress bar when not interactable.
// Fires whenever its value changes, also when code changes it.
class Slider : public Control {
 public:
  template <class... Functions>
  void OnChange(Operation<Functions>... operations) {
    (changed_.Add(std::move(operations)), ...);
  }
  float value() const { return value_; }
  void SetValue(float value);
  std::vector<OperationName> Operations() const override { return changed_.names(); }

  Ref<Object> fill;  // a child, authored at full width, that grows from its left edge

 protected:
  void OnWake() override { ShowValue(); }
  void OnTouchDown(Vec2 point) override { OnTouchMove(point); }
  void OnTouchMove(Vec2 point) override;

 private:
  void ShowValue();

  float value_ = 0;
  std::optional<Rect> fullFill_;
  Event<float> changed_;
};
