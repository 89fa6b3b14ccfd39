#pragma once

#include "engine/engine.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/plate.h"

// Each function of the kit adds a child to `parent`, on top of those before it. Positions are of
// centres, in the parent's coordinates.
namespace ui {

using Parent = const Ref<Object>&;

Ref<Object> Group(Parent parent, std::string name, Vec2 at = {0, 0});
Ref<Object> HiddenGroup(Parent parent, std::string name, Vec2 at = {0, 0});
// An object or a label that components only pass between them; neither draws anything.
Ref<Object> Signal(Parent parent, std::string name, bool shown = false);
Ref<Text> SignalText(Parent parent, std::string name, std::string_view text = "");

struct PictureOptions {
  Vec2 at{0};
  float size = 0;  // the longer side; 0 is the size it was drawn at
  Vec2 box{0};     // in place of `size`: stretched to this
  Color tint = kWhite;
  Blend blend = Blend::Normal;
  float rotation = 0;
  bool mirrored = false;
};
// The object is named after the last part of the path.
Ref<Image> Picture(Parent parent, std::string_view path, const PictureOptions& options = {});
// A picture behind the whole screen, however tall.
Ref<Image> Backdrop(Parent parent, std::string_view path = "backdrop/violet");
// A plain rectangle.
Ref<Image> Fill(Parent parent, Color color, Vec2 at = {0, 0}, Vec2 size = kTallCanvas);
// Runs `action` every frame while `parent` is live: for a scene's small bindings, such as a label
// that follows a state.
void EachFrame(Parent parent, std::function<void()> action);
// Runs `action` when the back key goes down and no pop-up took it, while `parent` is live: the
// way back of a screen whose rules leave the key to it.
void OnBackKey(Parent parent, std::function<void()> action);
// Swallows touches and draws nothing.
Ref<Object> TouchCover(Parent parent, std::string name, Vec2 at = {0, 0}, Vec2 size = kTallCanvas);

struct PlateOptions {
  Vec2 at{0};
  Vec2 size{0};
  Color color = kWell;
  float radius = 34;  // or kRound
  float rim = 6;
  bool glossy = false;
};
Ref<PlateImage> Plate(Parent parent, std::string name, const PlateOptions& options);

struct LabelOptions {
  Vec2 at{0};
  Vec2 box{960, 0};  // it shrinks to fit; a height of 0 sets no limit
  TextStyle style = Heading(48);
  Align align = Align::Centre;  // within the box
  std::string name = "Text";
};
Ref<Text> Label(Parent parent, std::string_view text, const LabelOptions& options = {});

// Plays an effect, unless the player has switched effects off.
void PlaySound(Game& game, std::string_view clip);
// The same, each time the object is shown.
void SoundOnShow(const Ref<Object>& object, std::string clip, float delay = 0);
// Loops while `parent` is live, unless the player has switched music off.
Ref<AudioSource> Music(Parent parent, std::string clip);

}  // namespace ui
