#pragma once

#include "engine/scene/operation.h"

// Makes its object a modal pop-up: drawn above the scene, which it dims and keeps from touches.
// Pop-ups appear one at a time in the order in which they were shown. Waiting delays only drawing
// and touch; the object is live all the while.
class Popup : public Component {
 public:
  // It stacks on this pop-up, and on any that it is a child of, instead of waiting for it.
  Ref<Object> stacksOn;
  // Goes on top of whatever is there: a loading screen, an ad, a question.
  bool urgent = false;
  float dim = 0.72f;
  bool pops = true;  // springs up as it appears
  // Raised when its turn comes.
  Event<> presented;
  // The back key, while this is the top pop-up. With nothing bound the scene gets the key.
  Event<> back;

  bool onScreen() const { return onScreen_; }

 protected:
  void OnShow() override;
  void OnHide() override;

 private:
  friend class Stage;
  bool onScreen_ = false;
  double presentedAt_ = 0;
};
