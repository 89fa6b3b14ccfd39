#pragma once

#include "engine/scene/object.h"

// Makes its object taller on a screen taller than the canvas: its top edge follows the screen's
// top and its bottom edge the screen's bottom, as far as the pinned bars move. For a list or a
// panel that lies between the bars and shows more when there is room. Add it before anything that
// reads the object's size.
class Stretch : public Component {
 protected:
  void OnWake() override;
  void OnShow() override { Fit(); }
  void OnFrame() override { Fit(); }

 private:
  void Fit();

  Vec2 position_{0};  // as authored, for 9:16
  float height_ = 0;
};
