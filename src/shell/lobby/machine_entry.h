#pragma once

#include <array>

#include "engine/widgets/control.h"

struct KitMachine {
  int id;          // also the name of its scene
  double minimum;  // the balance that opens it
  int marker;      // its recently-played marker and ticker, from 1
};

inline constexpr std::array<KitMachine, 13> kKitMachines{{
    {7, 900, 1},
    {15, 2'000, 2},
    {16, 5'000, 3},
    {14, 20'000, 4},
    {17, 20'000, 5},
    {19, 120'000, 6},
    {18, 200'000, 7},
    {21, 150'000, 8},
    {20, 200'000, 9},
    {22, 50'000, 10},
    {23, 50'000, 10},
    {24, 50'000, 10},
    {25, 50'000, 10},
}};

// The ways out of the lobby. Only the first one taken counts.
class MachineEntry : public Feature {
 public:
  using Feature::Feature;

  std::array<Ref<Object>, 9> MchnResntTXtSet;  // by marker
  Ref<Object> loadingpackget;
  Ref<Slider> loadingProgbar;
  Ref<Object> CreditLowpAnel;

  void ShowRecentlyPlayed();
  // False when the balance is too low.
  bool Enter(const KitMachine& machine);
  void ChangeScene(const std::string& sceneName);

 private:
  bool leaving_ = false;
};
