#pragma once

#include "engine/scene/object.h"
#include "platform/clock.h"

// How far the device's local time is from the service's UTC, at game.Shared<EZ_Time>().
struct EZ_Time {
  static constexpr double timeout = 5;  // seconds after a failure until local time stands in

  StepSequence GetServerTime(Game& game);

  Clock::LocalTime myDateTime;
  std::chrono::microseconds LocalTimeMinusServerTime{0};
  bool noInternet = false;
  bool isReady = false;
};

// Measures EZ_Time whenever the application gains focus.
class EZ_TimeInitialize : public Component {
 public:
  bool isInitialized = false;

 protected:
  void OnWake() override;
  void OnFocus(bool focused) override;

 private:
  StepSequence Init();
};
