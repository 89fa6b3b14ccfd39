#pragma once

#include "engine/scene/behaviour.h"

namespace QX {

class SlowLoder;

// The way into the magic pick bonus: three trigger icons, of which each spin the player presses
// has one chance in fourteen to light the next. Unlit icons are grey.
class MagicTrigger : public Feature {
 public:
  explicit MagicTrigger(SlowLoder& owner);

  // The draw of one press; true when it lit the last icon.
  bool Draw();
  void GreyIcons();
  // Greys and hides the icons while the bonus runs.
  void PutAway();
  // None lit, and the grey icons shown again.
  void Rearm();

  int TriggerLockId = 0;  // the last trigger draw, 0 to 13
  bool OPenGate = false;  // an icon may light
  int TriggerID = 0;      // icons lit so far

 private:
  // Icon 1 to 3; true when it was the last.
  bool LightIcon(int icon);
  // Gives icon 0 to 2 the lit or the grey picture.
  void SetIcon(int icon, bool lit);
  void ShowIcons(bool shown);

  SlowLoder& magic;
};

}  // namespace QX
