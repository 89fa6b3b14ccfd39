#pragma once

#include "engine/game.h"
#include "platform/device_services.h"

// Caps the frame rate.
class TexerControler : public Component {
 public:
  int Target = 15;

 protected:
  void OnFrame() override { platform().device.SetTargetFrameRate(Target); }
};

class RotateCodes : public Component {
 protected:
  void OnStart() override { platform().device.SetPortrait(); }
};

// Removes its object a while after its scene starts: for a hint that only greets.
class DelayDestroy : public Component {
 public:
  float delay = 0;  // seconds

 protected:
  void OnStart() override { Run(Expire()); }

 private:
  StepSequence Expire() {
    co_await Seconds{delay};
    object().Destroy();
  }
};

// Names the canvas that a scene keeps and the one it does not; it does nothing itself.
class CanStay : public Component {
 public:
  Ref<Object> canvasToKeep, canvasNotToKeep;
};
