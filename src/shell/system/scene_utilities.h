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
