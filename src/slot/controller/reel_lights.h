#pragma once

#include "slot/controller/controller_feature.h"
#include "slot/controller/scene_objects.h"

namespace QX {

// The lights and sounds of stopping reels: bonus symbols landing, and the suspense of a reel that
// may complete a trigger.
class ReelLights : public ControllerFeature {
 public:
  using ControllerFeature::ControllerFeature;

  Objects<3> FireZeusSets;

  void Reset();
  void OnReelStop();
  void OnSpinEnd();
  // The bonus light, in place of the single reels' frames.
  void LightUp();

 private:
  void MarkBonusReel();
  void CheckZeus();
  void Anticipate();
  void PassOn(neon::Index stopped, neon::Index next, neon::Index nextWaits);
  void Light(std::initializer_list<neon::Index> lights, bool lit = true);

  int ReelBostIter = 0;  // reel stops of this spin
};

}  // namespace QX
