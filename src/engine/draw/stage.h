#pragma once

#include <vector>

#include "engine/draw/painter.h"
#include "engine/scene/object.h"

class Control;
class Popup;
class Text;

// What lies in front of what: the scenes, then the pop-ups whose turn it is, then floating objects.
// Drawing and touch both follow this order.
class Stage {
 public:
  explicit Stage(Game& game) : game_(game) {}

  void Draw(Painter painter);

  // What has been there for less than this takes no touch yet, and neither does what it covers:
  // what appears under a finger, or in the moment before the finger lands, was not there for the
  // player when the touch began, and a pop-up's springing makes its controls stand elsewhere. A
  // scene that has just come, as a whole, takes touches at once.
  static constexpr double kArrivalSeconds = 0.25;

  // The control that a touch at this point of the canvas would go to.
  Ref<Control> ControlAt(Vec2 point) const;
  // The live controls that no pop-up keeps from the player, back to front. One may still lie under
  // a cover or be scrolled out of sight: ask ControlAt.
  std::vector<Ref<Control>> Controls() const;
  // The labels that are drawn, back to front.
  std::vector<Ref<Text>> Texts() const;
  Ref<Popup> TopPopup() const;

  // For Popup.
  void Enqueue(Popup& popup);
  void Withdraw(Popup& popup);

 private:
  struct Floating {
    Object* object;
    Transform parent;
  };

  void Arrange();
  void PoseObjects();
  void AddPose(Object& object, const Pose& pose) const;
  void DrawObject(Object& object, Painter painter);
  void DrawPopups(const Painter& painter);
  Object& FrontRoot() const;
  static Ref<Control> Hit(const Object& object, const Transform& parent, Vec2 point);
  template <class T>
  static void Collect(const Object& object, bool drawnOnly, std::vector<Ref<T>>& found);

  Game& game_;
  std::vector<Ref<Popup>> queue_;     // live, in the order shown
  std::vector<Ref<Popup>> onScreen_;  // bottom to top
  std::vector<Floating> floating_;
  std::uint64_t drawing_ = 0;
};
