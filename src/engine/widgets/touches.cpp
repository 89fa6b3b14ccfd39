/*
 * Queues input events and, at each Dispatch, turns them into calls on one held control at a time.
 * Down grabs the front control, Move may pass the touch to a surrounding scroller, and Up releases
 * it and says whether the finger was still on it. Keys go to the text entry that has the keyboard,
 * or through the pop-ups to the scene.
 */
#include "engine/widgets/touches.h"

#include "engine/draw/stage.h"
#include "engine/game.h"
#include "engine/widgets/control.h"
#include "engine/widgets/popup.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text_entry.h"

namespace {

constexpr float kDragDistance = 28;  // canvas units
constexpr float kWheelNotch = 160;

// Climbs from the control to the nearest scroller but not past a pop-up, so a drag on a pop-up
// cannot scroll a list it hangs under.
Ref<ScrollView> ScrollerAround(const Ref<Control>& control) {
  for (Object* object = control ? &control->object() : nullptr; object; object = object->parent()) {
    if (auto scroller = object->Get<ScrollView>()) return scroller;
    if (object->Get<Popup>()) break;
  }
  return nullptr;
}

Vec2 Within(const Control& control, Vec2 point) { return control.object().ToCanvas().Unmap(point); }

// The pop-up's own live buttons that can be pressed; those of a pop-up stacked on it are its own.
void PressableButtons(const Object& object, std::vector<Ref<Button>>& found) {
  if (const Ref<Button> button = object.Get<Button>(); button && button->interactable) {
    found.push_back(button);
  }
  for (const auto& child : object.children()) {
    if (child->live() && !child->Get<Popup>()) PressableButtons(*child, found);
  }
}

// Gives null for two or more buttons as well as for none, since the choice would then be unclear.
Ref<Button> SoleButton(const Object& popup) {
  std::vector<Ref<Button>> found;
  PressableButtons(popup, found);
  return found.size() == 1 ? found.front() : nullptr;
}

}  // namespace

void Touches::Dispatch() {
  // These flags tell of a single Dispatch, so they are cleared before its events are handled.
  input_.pointerWentDown = input_.pointerWentUp = input_.backPressed = false;
  // The queue is emptied first, so an event posted by a handler waits for the next Dispatch and
  // does not disturb this loop.
  for (const InputEvent& event : std::exchange(posted_, {})) Handle(event);
}

void Touches::Handle(const InputEvent& event) {
  const Ref<TextEntry> entry = game_.Instance<TextEntry>();
  switch (event.kind) {
    using Kind = InputEvent::Kind;
    case Kind::Down:
      return Down(event.at);
    case Kind::Move:
      return Move(event.at);
    case Kind::Up:
      return Up(event.at, false);
    case Kind::Cancel:
      // A cancelled touch ends at the last known pointer position, not at the event's own.
      return Up(input_.pointer, true);
    case Kind::Back:
      return Back();
    case Kind::Scroll:
      if (const auto scroller = ScrollerAround(game_.stage().ControlAt(event.at))) {
        scroller->ScrollTo(scroller->offset() - event.amount * kWheelNotch);
      }
      break;
    case Kind::Text:
      if (entry) entry->Type(event.text);
      break;
    case Kind::Erase:
      if (entry) entry->Erase();
      break;
    case Kind::Submit:
      if (entry) entry->submitted.Raise();
      break;
  }
}

void Touches::Down(Vec2 point) {
  // A control still held from an earlier touch is let go as if the finger had left it, so it is
  // not pressed.
  Release(false);
  const Ref<Control> control = game_.stage().ControlAt(point);
  input_.pointer = landedAt_ = point;
  input_.pointerHeld = input_.pointerWentDown = true;
  input_.selected = control && control->interactable ? control : nullptr;
  // Looked up even when the control is not interactable, so a list can be dragged by a disabled
  // button.
  scroller_ = ScrollerAround(control);
  if (input_.selected) Grab(control, point);
}

void Touches::Move(Vec2 point) {
  input_.pointer = point;
  // A touch that moves more than kDragDistance up or down becomes a scroll: the button is released
  // without a press and the scroller takes over.
  if (scroller_ && scroller_.get() != held_.get() &&
      std::abs(point.y - landedAt_.y) > kDragDistance) {
    Release(false);
    // Gripping at the landing point lets the move below catch up the whole drag: landing at y 100
    // and reaching 130 scrolls by 30, not 0.
    Grab(scroller_, landedAt_);
  }
  if (held_) RunGuarded(*held_, [&] { held_->OnTouchMove(Within(*held_, point)); });
}

void Touches::Up(Vec2 point, bool cancelled) {
  if (!input_.pointerHeld) return;
  input_.pointer = point;
  input_.pointerHeld = false;
  input_.pointerWentUp = true;
  scroller_ = nullptr;
  // Counts as inside only if the held control is still interactable and still in front at this
  // point; something that now covers it prevents the press.
  Release(!cancelled && held_ && held_->interactable && game_.stage().ControlAt(point) == held_);
}

// The top pop-up's own binding comes first, then its only pressable button, and the scene sees the
// key only if neither exists.
void Touches::Back() {
  const Ref<Popup> top = game_.stage().TopPopup();
  if (top && !top->back.Empty()) return top->back.Raise();
  // A pop-up with one way out, such as a notice and its OK, takes the key as that button.
  if (const Ref<Button> only = top ? SoleButton(top->object()) : nullptr) return only->Press();
  input_.backPressed = true;
}

void Touches::Grab(const Ref<Control>& control, Vec2 point) {
  held_ = control;
  control->held_ = true;
  control->touched.Raise();
  RunGuarded(*control, [&] { control->OnTouchDown(Within(*control, point)); });
}

void Touches::Release(bool inside) {
  // held_ is cleared before OnTouchUp runs, so whatever that call sets off finds no control held.
  const Ref<Control> control = std::exchange(held_, nullptr);
  if (!control) return;
  control->held_ = false;
  RunGuarded(*control, [&] { control->OnTouchUp(inside); });
}
