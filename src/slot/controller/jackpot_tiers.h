#pragma once

#include <array>

#include "engine/scene/object.h"
#include "slot/controller/controller_feature.h"

namespace QX {

struct JackpotPrizes {
  int grand, major, minor;
};

// The prizes of the magic picks, which follow the total bet.
class JackpotTiers : public ControllerFeature {
 public:
  using ControllerFeature::ControllerFeature;

  static constexpr JackpotPrizes kSmall{890'500, 230'850, 95'000};
  static constexpr JackpotPrizes kDefault{45'388'562, 776'500, 230'850};
  static constexpr JackpotPrizes kHuge{342'600'000, 90'400'000, 5'350'000};

  Ref<Object> PrizeSetSmall, PrizeSetDefult, PrizeSetHuge;

  // A total bet that belongs to no tier leaves the last one in force.
  void Select(std::string_view totalBet);

 private:
  void Apply(const JackpotPrizes& prizes, const Ref<Object>& labels);
};

}  // namespace QX
