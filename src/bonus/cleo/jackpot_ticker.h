#pragma once

#include <cstdint>

#include "engine/scene/behaviour.h"

namespace QX {

class CleoGame;

// The Grand, Major and Minor jackpots: seeded by the machine, they grow by 20 every 0.7 s for as
// long as the scene is open, and are mirrored into their keys. Paying one never lowers it.
class JackpotTicker : public Feature {
 public:
  explicit JackpotTicker(CleoGame& cleo);

  struct Seeds {
    int id;
    std::int64_t grand, major, minor;
  };
  static constexpr Seeds kDefault{0, 12'652'387, 560'341, 96'872};
  static constexpr std::int64_t kGrowth = 20;
  static constexpr float kTick = 0.7f;  // seconds
  static const Seeds& SeedsOf(int machineId);

  int JackpotmachineID = 4;
  std::int64_t JackpotCoinsNow = kDefault.grand;
  std::int64_t MajorCoinsNow = kDefault.major;
  std::int64_t MinorCoinsNow = kDefault.minor;

  // Reads "JackpotMachnId" and starts from its seeds.
  void Seed();
  void JackpotFuncReloader();

 private:
  StepSequence JackpotRunFunction();
  void Publish() const;
  void ShowLabels() const;

  CleoGame& cleo_;
};

}  // namespace QX
