#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/transform.h"
#include "engine/scene/component.h"

// A recipe for an object; `build` fills the new object before any of it wakes.
struct ObjectRecipe {
  std::string name;
  std::function<void(Ref<Object>)> build;
};
using ObjectTemplate = std::shared_ptr<const ObjectRecipe>;

inline ObjectTemplate MakeTemplate(std::string name, std::function<void(Ref<Object>)> build) {
  return std::make_shared<const ObjectRecipe>(ObjectRecipe{std::move(name), std::move(build)});
}

// The edge of a tall screen that an object follows (see Game::SetView).
enum class Edge : std::uint8_t { None, Top, Bottom };

// A node of a scene. "Shown" is its own flag; it is "live" when it and all its parents are shown.
// Only live objects are drawn, hit, updated or found by the game.
class Object : public Tracked {
 public:
  Object(Game& game, std::string name);

  std::string name;
  std::string tag;
  Vec2 position{0};     // of its centre, in the parent's coordinates
  Vec2 scale{1};        // a card turns about its vertical axis by scale.x = cos(angle)
  float rotation = 0;   // degrees, anticlockwise
  Vec2 size{0};         // the box that its picture, text or touch area fills
  float alpha = 1;      // applies to the children too; at 0 nothing is drawn
  bool clips = false;   // children are drawn and touched only inside the box
  bool floats = false;  // drawn above the pop-ups, like flying coins; takes no touch
  // Takes touches from the moment it appears, where others wait a moment (Stage::ControlAt): for
  // a control that the player expects in that place, as a stop button in a spin button's place.
  bool readyAtOnce = false;
  // Moves out with this edge of a screen taller than the canvas; for bars, whose parents lie at
  // the canvas's origin.
  Edge pin = Edge::None;

  Game& game() const { return game_; }
  Object* parent() const { return parent_; }
  // In drawing order: later children lie on top.
  const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  bool shown() const { return shown_; }
  bool live() const { return live_; }
  // The unscaled time at which it last became live.
  double liveSince() const { return liveSince_; }
  void SetShown(bool shown);

  Ref<Object> AddChild(std::string childName, Vec2 at = {0, 0});
  Ref<Object> Instantiate(const ObjectTemplate& recipe, bool shown = true);
  // Becomes the last child of `parent`, with the same local placement.
  void SetParent(Object& parent);
  void BringToFront() { SetParent(*parent_); }
  void KeepAcrossScenes();
  // Takes effect at the end of the frame.
  void Destroy();

  // On a live object the component wakes at once.
  template <std::derived_from<Component> T, class... Arguments>
  Ref<T> Add(Arguments&&... arguments) {
    auto component = std::make_unique<T>(std::forward<Arguments>(arguments)...);
    Ref<T> added = component.get();
    Attach(std::move(component));
    return added;
  }
  template <class T>
  Ref<T> Get() const {
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  // The first one on this object or below it, live or not.
  template <class T>
  Ref<T> GetInChildren() const {
    Ref<T> found = Get<T>();
    for (std::size_t i = 0; !found && i < children_.size(); ++i) {
      found = children_[i]->template GetInChildren<T>();
    }
    return found;
  }
  // By name or by a path such as "Left/ID", live or not.
  Ref<Object> Child(std::string_view path) const;
  // Whether this is `other` or lies below it.
  bool IsWithin(const Object& other) const;
  // "Scene/Deck/Spin", for messages.
  std::string Path() const;

  // Offers a message to every component; false when none knows it.
  bool Send(std::string_view message, double value = 0);
  void SendAfter(double seconds, std::string message, double value = 0);

  Rect Box() const { return Rect::Around({0, 0}, size); }
  // Where it lies in its parent: `position`, moved as its pin says.
  Vec2 Placed() const;
  // From this object's coordinates to the canvas. Animators play on top and are not included.
  Transform ToCanvas() const;
  Vec2 CanvasPosition() const { return ToCanvas().origin; }

 private:
  friend class Lifecycle;
  friend class Stage;

  void Attach(std::unique_ptr<Component> component);
  std::unique_ptr<Object> Detach();

  Game& game_;
  Object* parent_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<Object>> children_;
  bool shown_ = true;
  bool live_ = false;
  double liveSince_ = 0;
  bool popup_ = false;  // the stage draws it in its turn, not in its place
  Pose pose_;           // from the animators, good while posedAt_ is the stage's drawing number
  std::uint64_t posedAt_ = 0;
};

// These take handles to objects or components, and ranges of them, and pass over unbound ones:
// a scene may leave out what its machine does not have.
void SetShown(const Ref<Object>& object, bool shown);
template <class Range>
requires requires(const Range& range) { std::begin(range); }
void SetShown(const Range& objects, bool shown) {
  for (const auto& object : objects) SetShown(object, shown);
}
void Show(const auto&... objects) { (SetShown(objects, true), ...); }
void Hide(const auto&... objects) { (SetShown(objects, false), ...); }
// Hides and shows again, which replays the animators.
void Replay(const auto&... objects) {
  Hide(objects...);
  Show(objects...);
}
inline bool IsShown(const Ref<Object>& object) { return object && object->shown(); }
