#pragma once

#include "engine/scene/object.h"

// Owns what is asked of an object itself rather than of one of its components.
class Errands : public Component {
 public:
  static Ref<Errands> Of(Object& object) {
    const Ref<Errands> present = object.Get<Errands>();
    return present ? present : object.Add<Errands>();
  }

  StepSequence SendAfter(double seconds, std::string message, double value) {
    co_await Seconds{seconds};
    object().Send(message, value);
  }
};
