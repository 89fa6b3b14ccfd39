#pragma once

#include "scenes/kit/controls.h"

// The bars along the top and bottom of the lobby and the machines, and the places on the top one.
namespace ui {

inline constexpr float kTopBarHeight = 140;
inline constexpr Vec2 kTopLeftSlot{-470, 890};
inline constexpr Vec2 kTopRightSlot{470, 890};
inline constexpr Vec2 kBalanceCoin{-358, 890};  // where flying coins land
inline constexpr Vec2 kBalancePlus{62, 890};    // for a round button of size 92

// Both swallow touches. On a tall screen each keeps to its edge, less the safe inset, and reaches
// beyond it. The groups returned are at the canvas's origin on a 9:16 screen.
Ref<Object> TopBar(Parent parent);
Ref<Object> BottomBar(Parent parent, float height);

// A violet square with an icon, for the two slots.
Ref<Button> BarButton(Parent bar, std::string name, Vec2 at, std::string icon);
// The coin and its well; returns the amount's label.
Ref<Text> BalanceMeter(Parent bar);

struct LevelParts {
  Ref<Object> fill;  // its scale.x, from 0 to 1, is the progress
  Ref<Text> level;
  // With the experience: a gleam along the fill, scaled alike, and "350 / 1,000" over it.
  Ref<Object> gleam;
  Ref<Text> experience;
};
LevelParts LevelMeter(Parent bar, bool withExperience = false);

}  // namespace ui
