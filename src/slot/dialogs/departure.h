#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace QX {

// The one door out of a machine scene, so that leaving never costs the player a win.
class Departure : public Component {
 public:
  // While one of these is shown a bonus is under way, though no key may say so yet.
  std::vector<Ref<Object>> bonusSigns;
  // While one of these is shown the player is told its reason to stay.
  struct Reason {
    Ref<Object> sign;
    std::string text;
  };
  std::vector<Reason> reasons;

  // Calls `leave` once the reels rest: at once in a scene without this component. During free spins
  // or a bonus it tells the player to finish them instead.
  static void Request(Game& game, std::function<void()> leave);
  bool underWay() const { return underWay_; }

 protected:
  void OnWake() override;

 private:
  StepSequence LeaveAtRest(std::function<void()> leave);
  bool BonusUnderWay() const;

  bool underWay_ = false;
};

// No spin may start: the double-up cards are open, or the player is on the way out.
bool SpinsHeld(Game& game);

}  // namespace QX
