#pragma once

#include "engine/scene/object.h"

namespace QX {

// Fades the logo in and opens the kit's lobby.
class SceneIntro : public Component {
 public:
  Ref<Object> Logo;

 protected:
  void OnStart() override { Logo->alpha = 0; }
  void OnFrame() override;

 private:
  float fAge = 0;
};

}  // namespace QX
