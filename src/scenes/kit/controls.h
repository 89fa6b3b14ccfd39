#pragma once

#include "engine/widgets/scroll_view.h"
#include "engine/widgets/stretch.h"
#include "engine/widgets/text_entry.h"
#include "scenes/kit/basics.h"

// Every control dips and ticks under the finger, greys while it is not interactable, and takes
// touches over at least kTouchSize each way, however small it is drawn.
namespace ui {

inline constexpr float kTouchSize = 130;

struct ButtonOptions {
  Vec2 at{0};
  Vec2 size{440, 136};
  std::string label;
  std::string icon;  // a sprite: left of the label, or in the middle without one
  Color color = kGreen;
  float radius = 38;
  bool beckons = false;  // breathes, as the thing to press next
};
Ref<Button> PushButton(Parent parent, std::string name, const ButtonOptions& options);

struct RoundButtonOptions {
  Vec2 at{0};
  float size = 112;
  std::string label;
  std::string icon;
  Color color = kGreen;
};
Ref<Button> RoundButton(Parent parent, std::string name, const RoundButtonOptions& options);

// A free-standing picture with its label underneath, as in the lobby's dock; the colour is unused.
Ref<Button> IconButton(Parent parent, std::string name, const RoundButtonOptions& options);

// Controls with no look of their own: put one on FaceOf them. A toggle's `whenOn` and `whenOff` are
// empty groups on its face.
Ref<Button> BareButton(Parent parent, std::string name, Vec2 at, Vec2 size);
Ref<Toggle> BareToggle(Parent parent, std::string name, Vec2 at, Vec2 size, bool on = false);
// The part of a kit control that dips.
Ref<Object> FaceOf(const Ref<Object>& control);
Ref<Text> LabelOf(const Ref<Object>& control);

struct SwitchOptions {
  Vec2 at{0};
  bool on = false;
  bool inverted = false;  // reads "OFF" while the toggle is on: for a toggle that mutes
};
// 220 by 100.
Ref<Toggle> Switch(Parent parent, std::string name, const SwitchOptions& options);

struct BarOptions {
  Vec2 at{0};
  Vec2 size{760, 60};
  Color color = kGreen;
};
// Shows progress; make it interactable to let the player drag it.
Ref<Slider> Bar(Parent parent, std::string name, const BarOptions& options);

// Fill its `content` and set content->size.y. A thumb shows when there is more to see.
// `stretches`: one between the bars, which shows more on a tall screen.
Ref<ScrollView> Scroller(Parent parent, std::string name, Vec2 at, Vec2 size,
                         bool stretches = false);

Ref<TextEntry> Entry(Parent parent, std::string name, Vec2 at, float width,
                     std::string placeholder);

}  // namespace ui
