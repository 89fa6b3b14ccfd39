#pragma once

#include "core/ledger.h"
#include "engine/scene/behaviour.h"
#include "engine/widgets/text.h"

class LineMachine;

// Scatter free spins of a line machine: those that the evaluations won, the sign with their
// count, and each one spun once the pause before it is over.
class LineFreeSpins : public Feature {
 public:
  explicit LineFreeSpins(LineMachine& machine);

  Ref<Object> scatterObject;  // the free-spin sign
  Ref<Text> scatterCountObject;
  int tempScatter = 0;   // won by the last evaluation
  int scattersLeft = 0;  // pending
  float scatterTimer = 0;

  // Adds those that the last evaluation won; `announce` plays their sound.
  void Award(bool announce);
  // Every frame while some are pending: the sign, the count, and a spin once the pause is over.
  void EngageScatters();
  // Once a spin has paid and awarded all it won: ends a series that has run out.
  void SpinEnded();
  void ShowCount() { SetText(scatterCountObject, std::to_string(scattersLeft)); }
  // The count's label, if any, shows what is pending.
  bool CountShown() const;

 private:
  LineMachine& machine_;
  bool series_ = false;  // free spins have been played since the last award ended
  Earning run_;          // the series that awards them, from its first award to its end
};
