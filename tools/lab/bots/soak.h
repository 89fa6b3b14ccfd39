#pragma once

#include <optional>
#include <string>

#include "lab/failure.h"
#include "lab/world/world.h"

namespace lab {

// With neither a machine nor a scene, the whole game.
struct SoakPlan {
  std::optional<int> machine;
  std::string scene;
  double hours = 1;
  bool wild = false;
};

struct SoakReport {
  std::string json;
  std::optional<Failure> finding;  // the soak stops at the first
  std::string script;              // ends in that finding, in a new world with the same seed
};

SoakReport Soak(World& world, const SoakPlan& plan);

}  // namespace lab
