#pragma once

#include "core/kit/clips.h"
#include "engine/scene/behaviour.h"

namespace QX {

class SceneSlotGame;
class SlotGame;
struct GameResult;

// One feature of the slot controller, which holds it as a member and calls its steps.
class ControllerFeature : public Feature {
 public:
  explicit ControllerFeature(SceneSlotGame& controller);

 protected:
  SlotGame& slot() const;
  const GameResult& result() const;
  void Sound(Clip clip) const;

  SceneSlotGame& scene;
};

}  // namespace QX
