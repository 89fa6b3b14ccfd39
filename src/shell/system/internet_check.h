#pragma once

#include "engine/scene/object.h"

// The network watchdog: leads to the offline screen when the service stops answering, and back.
class INternetCHeck : public Component {
 public:
  Ref<Object> ReconnectButton;  // on the offline screen

  void getbacktoGAmefunc();

 protected:
  void OnWake() override;
  void OnStart() override;

 private:
  StepSequence updateCoroutineFor();
  StepSequence Rest();
  void GoOffline();
};
