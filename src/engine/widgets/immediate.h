#pragma once

#include <functional>

#include "engine/draw/painter.h"
#include "engine/widgets/control.h"

// A box of the immediate-mode layer: from the top left corner of the screen, y down, in canvas
// units, so the screen is kCanvas wide and high.
struct GuiRect {
  float x = 0, y = 0, width = 0, height = 0;
};

struct GuiStyle {
  const Sprite* background = nullptr;  // nine-sliced; none draws no background
  // When set, paints the background in place of the sprite, in the tint of the moment, given
  // whether the finger holds the control.
  std::function<void(const Painter&, const Rect& box, Color tint, bool held)> paint;
  Color tint = kWhite;
  TextStyle text;
  float padding = 10;  // between the box and a picture inside it
};
struct GuiSkin {
  GuiStyle button, box, label;
};

class ImmediateGui;
class GuiHotspot;

// What ImmediateGui::OnGui is given: it is called once a frame to answer the player and once a
// drawing to paint, and each call names the same controls in the same order. `Button` is true in
// the frame in which the player has pressed it.
class Gui {
 public:
  Vec2 screen = kCanvas;
  Color color = kWhite;  // tints what follows

  bool Button(const GuiRect& box, std::string_view text, const OperationName& name = {});
  bool Button(const GuiRect& box, const Sprite* picture, const OperationName& name = {});
  void Label(const GuiRect& box, std::string_view text);
  void DrawTexture(const GuiRect& box, const Sprite* picture);
  // What is drawn until EndGroup is placed from the group's corner and clipped to it.
  void BeginGroup(const GuiRect& box, const GuiStyle& style);
  void EndGroup();
  // Whether the player's pointer lies over the box.
  bool PointerOver(const GuiRect& box) const;

 private:
  friend class ImmediateGui;
  struct Group {
    Vec2 corner;  // of the screen
    Rect clip;    // canvas units
  };

  Gui(ImmediateGui& owner, Painter* painter, Vec2 pointer);
  Rect ToCanvas(const GuiRect& box) const;
  bool Control(const GuiRect& box, const OperationName& name, const Sprite* picture,
               std::string_view text);
  void Background(const Rect& box, const GuiStyle& style, bool pressed) const;

  ImmediateGui& owner_;
  Painter* painter_;  // none while answering the player
  Vec2 pointer_;
  std::vector<Group> groups_;
  std::size_t nextControl_ = 0;
};

// A component that draws with a Gui every frame instead of keeping objects: its controls live only
// as long as OnGui names them. They take touches in their place among the scene's controls.
class ImmediateGui : public Component {
 public:
  GuiSkin skin;

 protected:
  virtual void OnGui(Gui& gui) = 0;

  void OnFrame() override;
  void OnDraw(Painter& painter) override;

 private:
  friend class Gui;
  Ref<GuiHotspot> Hotspot(std::size_t number);

  std::vector<Ref<GuiHotspot>> hotspots_;
};

// The touch area of one immediate-mode control.
class GuiHotspot : public Control {
 public:
  OperationName name;
  std::vector<OperationName> Operations() const override {
    return name.text.empty() ? std::vector<OperationName>{} : std::vector{name};
  }
  // Whether it was pressed since the last time this was asked.
  bool TakePress() { return std::exchange(pressed_, false); }

 protected:
  void OnTouchUp(bool inside) override { pressed_ = pressed_ || (inside && interactable); }

 private:
  bool pressed_ = false;
};
