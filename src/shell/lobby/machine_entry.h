#pragma once

#include <array>

#include "engine/widgets/control.h"

struct KitMachine {
  int id;          // also the name of its scene
  double minimum;  // the balance that opens it
  int marker;      // its recently-played marker, from 1
  int ticker = 0;  // the jackpot ticker on its tile, from 1; 0 for none
};

// Ten tickers for thirteen machines: the last three have none.
inline constexpr std::array<KitMachine, 13> kKitMachines{{
    {7, 900, 1, 1},
    {15, 2'000, 2, 2},
    {16, 5'000, 3, 3},
    {14, 20'000, 4, 4},
    {17, 20'000, 5, 5},
    {19, 120'000, 6, 6},
    {18, 200'000, 7, 7},
    {21, 150'000, 8, 8},
    {20, 200'000, 9, 9},
    {22, 50'000, 10, 10},
    {23, 50'000, 10, 0},
    {24, 50'000, 10, 0},
    {25, 50'000, 10, 0},
}};

// The eight machines of the scene "2", each chosen by its live machine id; open to any balance.
inline constexpr std::string_view kMultiScene = "2";
inline constexpr std::array<int, 8> kMultiMachines{11, 12, 13, 14, 15, 16, 17, 18};
inline constexpr std::string_view kVipClubScene = "VIPClub";
// The older routes: the choice of named machines, and one of them directly.
inline constexpr std::string_view kChoiceScene = "InterGameMoods";
inline constexpr std::string_view kOlderMachineScene = "RoruRoride";

// The ways out of the lobby. Only the first one taken counts.
class MachineEntry : public Feature {
 public:
  using Feature::Feature;

  std::array<Ref<Object>, 9> MchnResntTXtSet;  // by marker
  std::array<Ref<Object>, 10> cnvapass;        // the lobby's panels, hidden on entering a machine
  Ref<Object> loadingpackget, loadingpackgetTwo, passingLoadingSet;
  Ref<Slider> loadingProgbar, loadingProgbarTwo;
  Ref<Slider> clubProgress;  // on passingLoadingSet
  Ref<Object> CreditLowpAnel;

  void ShowRecentlyPlayed();
  // False when the balance is too low.
  bool Enter(const KitMachine& machine);
  void EnterMulti(int liveMachineId);
  void VIPOpen();
  void ToGameOne();
  // Each loads the scene behind its own loading screen.
  void ChangeScene(std::string_view sceneName) { Leave(sceneName, loadingpackget, loadingProgbar); }
  void ChangeSceneTwo(std::string_view sceneName) {
    Leave(sceneName, loadingpackgetTwo, loadingProgbarTwo);
  }

 private:
  // False when another way out was taken already, or the scene is not in this game.
  bool MayLeaveFor(std::string_view sceneName);
  void Leave(std::string_view sceneName, const Ref<Object>& screen, const Ref<Slider>& bar);
  StepSequence LateChoice();

  bool leaving_ = false;
};
