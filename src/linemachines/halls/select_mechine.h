#pragma once

#include "engine/engine.h"

// The screen between the lobby and the five named machines: it loads the one chosen in
// "SelectedLevel" once its animation has played.
class SelectMechine : public Component {
 public:
  int MechineID = 0;

  // The scene of a choice; empty for none.
  static std::string_view SceneOf(int machine);
  // The choice that loads `scene`, from 1; 0 for none.
  static std::size_t NumberOf(std::string_view scene);

 protected:
  void OnStart() override;

 private:
  StepSequence LoadChosen();
};

// Shows the chosen machine's number while the screen waits.
class doubleTotal : public Component {
 public:
  Ref<Text> highScoreText;
  Ref<Text> passValue;

  void DoubleTheScore() { SetText(passValue, "4"); }

 protected:
  void OnStart() override;
};

// The level of the hall's list at which a named machine opens, carried by that machine's scene.
class LevelScore : public Component {
 public:
  int LevelNumbr = 0;
};
