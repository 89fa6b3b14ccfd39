/*
 * Runs the same OnGui code in two passes that share control numbers. The frame pass has no
 * painter: it lays a hotspot over each visible control and reports presses. The drawing pass
 * paints and uses those hotspots only to see which control is held. Numbers are handed out in call
 * order, so both passes must name the same controls in the same sequence, or a press would reach
 * the wrong one. Groups form a stack that shifts and clips what is named inside them.
 */
#include "engine/widgets/immediate.h"

#include "engine/game.h"

namespace {

constexpr Color kHeldShade{0.75f, 0.75f, 0.75f, 1};

}  // namespace

Gui::Gui(ImmediateGui& owner, Painter* painter, Vec2 pointer)
    : owner_(owner), painter_(painter), pointer_(pointer) {
  // The outermost group is never popped, so groups_.back() is valid in every method.
  groups_.push_back({{0, 0}, Rect::Around({0, 0}, kTallCanvas)});
}

// Turns y-down boxes measured from the screen's corner into canvas rectangles, with the origin in
// the middle and y up. With a screen of 1000 by 2000, a box at 0, 0 of 100 by 50 gives min -500,
// 950 and max -400, 1000.
Rect Gui::ToCanvas(const GuiRect& box) const {
  const Vec2 corner = groups_.back().corner + Vec2{box.x, box.y};
  const Vec2 topLeft{corner.x - screen.x / 2, screen.y / 2 - corner.y};
  return {{topLeft.x, topLeft.y - box.height}, {topLeft.x + box.width, topLeft.y}};
}

bool Gui::PointerOver(const GuiRect& box) const {
  const Rect area = ToCanvas(box);
  return area.Contains(pointer_) && groups_.back().clip.Contains(pointer_);
}

// Uses painter_ without a check, so it may be called only while drawing.
void Gui::Background(const Rect& box, const GuiStyle& style, bool pressed) const {
  Paint paint{.color = style.tint * color};
  if (pressed) paint.color = paint.color * kHeldShade;
  if (style.paint) {
    style.paint(*painter_, box, paint.color, pressed);
    return;
  }
  if (!style.background) return;
  // The left border alone decides whether the sprite is sliced.
  if (style.background->border.left > 0) {
    painter_->NineSlice(*style.background, box, paint);
  } else {
    painter_->Picture(style.background, box, paint);
  }
}

bool Gui::Control(const GuiRect& box, const OperationName& name, const Sprite* picture,
                  std::string_view text) {
  const Rect area = ToCanvas(box);
  const Rect clip = groups_.back().clip;
  const Rect visible = area.Intersection(clip);
  const bool seen = visible.min.x < visible.max.x && visible.min.y < visible.max.y;
  // The number is taken before any early return, so a control that is clipped away still uses one
  // up and those after it keep theirs in both passes.
  const std::size_t number = nextControl_++;
  if (!painter_) {
    const Ref<GuiHotspot> hotspot = owner_.Hotspot(number);
    Object& spot = hotspot->object();
    // The hotspot covers only the visible part of the control, so a touch outside the group's clip
    // misses it. Its position is mapped back because it is a child of the owner's object, while
    // the area is in canvas units.
    spot.position = owner_.object().ToCanvas().Unmap(visible.Centre());
    spot.size = visible.Size();
    spot.SetShown(seen);
    hotspot->name = name;
    return seen && hotspot->TakePress();
  }
  if (!seen) return false;
  const GuiStyle& style = owner_.skin.button;
  // The narrower clip goes on a copy, so it ends with this control and leaves the shared painter
  // as it was.
  Painter painter = *painter_;
  painter.clip = painter.clip.Intersection(clip);
  // The frame pass creates the hotspots, so a drawing that comes before it may find none; the
  // control then counts as not held.
  const bool held = number < owner_.hotspots_.size() && owner_.hotspots_[number] &&
                    owner_.hotspots_[number]->held();
  // Background paints through painter_, so a copy of the Gui is pointed at the clipped painter.
  Gui inner = *this;
  inner.painter_ = &painter;
  inner.Background(area, style, held);
  if (picture) {
    const Rect inside = area.Widened(-style.padding);
    painter.Picture(picture, inside, {.color = color * (held ? kHeldShade : kWhite)});
  }
  if (!text.empty()) {
    TextStyle lettering = style.text;
    lettering.color = lettering.color * color;
    painter.Words(text, lettering, area);
  }
  return false;
}

bool Gui::Button(const GuiRect& box, std::string_view text, const OperationName& name) {
  return Control(box, name, nullptr, text);
}

bool Gui::Button(const GuiRect& box, const Sprite* picture, const OperationName& name) {
  return Control(box, name, picture, {});
}

void Gui::Label(const GuiRect& box, std::string_view text) {
  if (!painter_) return;
  Painter painter = *painter_;
  painter.clip = painter.clip.Intersection(groups_.back().clip);
  TextStyle lettering = owner_.skin.label.text;
  lettering.color = lettering.color * color;
  painter.Words(text, lettering, ToCanvas(box));
}

void Gui::DrawTexture(const GuiRect& box, const Sprite* picture) {
  if (!painter_ || !picture) return;
  Painter painter = *painter_;
  painter.clip = painter.clip.Intersection(groups_.back().clip);
  painter.Picture(picture, ToCanvas(box), {.color = color});
}

void Gui::BeginGroup(const GuiRect& box, const GuiStyle& style) {
  const Rect area = ToCanvas(box);
  if (painter_) {
    Painter painter = *painter_;
    painter.clip = painter.clip.Intersection(groups_.back().clip);
    Gui inner = *this;
    inner.painter_ = &painter;
    inner.Background(area, style, false);
  }
  // The new clip is cut by the enclosing one, so a nested group cannot show anything outside its
  // parent.
  groups_.push_back(
      {groups_.back().corner + Vec2{box.x, box.y}, area.Intersection(groups_.back().clip)});
}

void Gui::EndGroup() {
  if (groups_.size() > 1) groups_.pop_back();
}

void ImmediateGui::OnFrame() {
  Gui gui(*this, nullptr, input().pointer);
  OnGui(gui);
  // Controls that OnGui did not name this frame lose their touch area but keep their hotspot,
  // which is shown again when the number comes back.
  for (std::size_t i = gui.nextControl_; i < hotspots_.size(); ++i) {
    if (hotspots_[i]) hotspots_[i]->object().SetShown(false);
  }
}

void ImmediateGui::OnDraw(Painter& painter) {
  Painter screen = painter;
  // Boxes are converted to canvas units already, so the object's own transform must not be applied
  // to them again.
  screen.transform = {};
  Gui gui(*this, &screen, input().pointer);
  OnGui(gui);
}

// Creates hotspots on first use and keeps them by number; a new one stays hidden until Control has
// placed it.
Ref<GuiHotspot> ImmediateGui::Hotspot(std::size_t number) {
  if (number >= hotspots_.size()) hotspots_.resize(number + 1);
  Ref<GuiHotspot>& hotspot = hotspots_[number];
  if (!hotspot) {
    const Ref<Object> spot = object().AddChild("Gui Control " + std::to_string(number));
    spot->SetShown(false);
    hotspot = spot->Add<GuiHotspot>();
  }
  return hotspot;
}
