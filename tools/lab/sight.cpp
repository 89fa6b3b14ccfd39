/*
 * Answers what a touch would hit and what is on show, by asking the stage instead of working out
 * the layering itself. TouchPoint probes a few points of a control, ListAround looks for a list to
 * scroll, and IsReachable accepts either. Obstacle puts a refusal into words, and the remaining
 * functions collect texts, operations and objects across the game.
 */
#include "lab/sight.h"

#include "engine/draw/stage.h"
#include "engine/widgets/popup.h"
#include "engine/widgets/text.h"

namespace lab {
namespace {

// Where a finger tries, as shares of the control's size from its centre.
constexpr std::array<Vec2, 5> kTries{{{0, 0}, {0, 0.3f}, {0, -0.3f}, {-0.3f, 0}, {0.3f, 0}}};

}  // namespace

std::optional<Vec2> TouchPoint(const Control& control) {
  const Object& object = control.object();
  const Transform toCanvas = object.ToCanvas();
  for (const Vec2 share : kTries) {
    // Rounded before the checks, so the point returned is exactly the one tested. For a control of
    // 200 by 100 the second try lies 30 units from the centre.
    const Vec2 point = glm::round(toCanvas(share * object.size));
    if (!control.game().view().Contains(point)) continue;
    // Compared by identity: another control on top at this point moves the search to the next
    // share.
    if (control.game().stage().ControlAt(point).get() == &control) return point;
  }
  return std::nullopt;
}

Ref<ScrollView> ListAround(const Control& control) {
  for (const Object* above = control.object().parent(); above; above = above->parent()) {
    Ref<ScrollView> list = above->Get<ScrollView>();
    if (!list) continue;
    // The nearest list decides, and outer ones are not tried. It counts only if a touch at its own
    // position lands on a control inside it, so a covered list gives null.
    const Ref<Control> hit = control.game().stage().ControlAt(above->CanvasPosition());
    return hit && hit->object().IsWithin(*above) ? list : nullptr;
  }
  return nullptr;
}

bool IsReachable(const Control& control) {
  return control.object().live() && control.interactable &&
         (TouchPoint(control) || ListAround(control));
}

std::string Obstacle(const Control& control) {
  const Object& object = control.object();
  if (!object.live()) {
    // Climbs to the closest object that is itself switched off, since a control can be shown and
    // still not be live because of a parent.
    const Object* hidden = &object;
    while (hidden->shown() && hidden->parent()) hidden = hidden->parent();
    return hidden->Path() + " is hidden";
  }
  const Stage& stage = control.game().stage();
  const Ref<Popup> popup = stage.TopPopup();
  // Asked before the hit test, so that the pop-up as a whole is named and not some control that
  // happens to lie at that position.
  if (popup && !object.IsWithin(popup->object())) {
    return object.Path() + " is covered by the pop-up " + popup->object().Path();
  }
  const Ref<Control> hit = stage.ControlAt(object.CanvasPosition());
  if (hit && hit.get() != &control) return object.Path() + " is covered by " + hit->object().Path();
  return object.Path() + (control.interactable ? " is out of sight" : " is not interactable");
}

std::vector<std::string> VisibleTexts(Game& game) {
  std::vector<std::string> texts;
  for (const Ref<Text>& label : game.stage().Texts()) {
    // Tags go first, so a label made of nothing but tags and blanks is left out.
    std::string text = WithoutTags(label->text());
    if (text.find_first_not_of(" \n") != std::string::npos) texts.push_back(std::move(text));
  }
  return texts;
}

std::vector<std::string> ReachableOperations(Game& game) {
  std::vector<std::string> names;
  for (const Ref<Control>& control : game.stage().Controls()) {
    if (!IsReachable(*control)) continue;
    for (const OperationName& name : control->Operations()) {
      // Arguments are ignored, so two controls with the same operation and different arguments
      // give one name. The linear search keeps the order of first appearance.
      if (!name.text.empty() && std::ranges::count(names, name.text) == 0) {
        names.push_back(name.text);
      }
    }
  }
  return names;
}

std::vector<Object*> AllObjects(Game& game) {
  std::vector<Object*> objects{&game.scenes().world()};
  // The list is its own queue: children are appended while it is walked, level by level. It has to
  // go by index, as push_back may invalidate iterators.
  for (std::size_t i = 0; i < objects.size(); ++i) {
    for (const auto& child : objects[i]->children()) objects.push_back(child.get());
  }
  return objects;
}

std::size_t CountThings(Game& game) {
  std::size_t things = 0;
  for (const Object* object : AllObjects(game)) things += 1 + object->components().size();
  return things;
}

}  // namespace lab
