#pragma once

#include "engine/scene/object.h"

// Shows a flash of fire for as long as a watched symbol is enlarged by a win.
class checkBlink : public Component {
 public:
  Ref<Object> IconPass;      // the watched symbol
  Ref<Object> FireFlashObj;  // optional; without it the tiger is left alone too
  Ref<Object> TigerIcon;     // optional

 protected:
  void OnFrame() override {
    if (FireFlashObj) SetShown(std::array{FireFlashObj, TigerIcon}, IconPass->scale.y > 1);
  }
};
