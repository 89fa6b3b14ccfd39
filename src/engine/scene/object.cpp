/*
 * Keeps the tree of objects, in which a parent owns its children and components, and carries
 * messages and positions through it. Changes of flag or parent go on to the Lifecycle, which runs
 * the hooks, and Destroy merely books the object there. Other code refers to objects by Ref.
 */
#include "engine/scene/object.h"

#include <algorithm>

#include "engine/game.h"
#include "engine/scene/errands.h"
#include "engine/scene/lifecycle.h"
#include "platform/ranges.h"

Object::Object(Game& game, std::string objectName) : name(std::move(objectName)), game_(game) {}

void Object::SetShown(bool shown) {
  if (shown == shown_) return;
  shown_ = shown;
  game_.lifecycle().Refresh(*this);
}

Ref<Object> Object::AddChild(std::string childName, Vec2 at) {
  Object& child = *children_.emplace_back(std::make_unique<Object>(game_, std::move(childName)));
  child.parent_ = this;
  // Copied without a Refresh, since a new child has no components whose hooks would have to run.
  child.live_ = live_;
  child.liveSince_ = game_.unscaledTime();
  child.position = at;
  return &child;
}

Ref<Object> Object::Instantiate(const ObjectTemplate& recipe, bool shown) {
  Ref<Object> instance = AddChild(recipe->name);
  // Hidden while the recipe fills it, so that its components wake together once it is complete,
  // not one by one as they are added.
  instance->SetShown(false);
  recipe->build(instance);
  instance->SetShown(shown);
  return instance;
}

std::unique_ptr<Object> Object::Detach() {
  auto& siblings = parent_->children_;
  const auto place = rng::find(siblings, this, &std::unique_ptr<Object>::get);
  // Ownership is taken before the erase, which would otherwise leave nothing to return. The object
  // must have a parent.
  std::unique_ptr<Object> self = std::move(*place);
  siblings.erase(place);
  parent_ = nullptr;
  return self;
}

void Object::SetParent(Object& parent) {
  std::unique_ptr<Object> self = Detach();
  parent.children_.push_back(std::move(self));
  parent_ = &parent;
  // Hooks run only if the move changes whether the object is live, so BringToFront triggers none.
  game_.lifecycle().Refresh(*this);
}

void Object::KeepAcrossScenes() { SetParent(game_.scenes().kept()); }

void Object::Destroy() { game_.lifecycle().Doom(*this); }

void Object::Attach(std::unique_ptr<Component> component) {
  // Must come before Adopt, which may wake the component at once, and its hooks reach the game
  // through object_.
  component->object_ = this;
  game_.lifecycle().Adopt(*components_.emplace_back(std::move(component)));
}

Ref<Object> Object::Child(std::string_view path) const {
  const std::size_t slash = path.find('/');
  for (const auto& child : children_) {
    // For "Left/ID" this finds "Left" and looks for "ID" below it. The first child of that name
    // decides; a later namesake is not tried.
    if (child->name != path.substr(0, slash)) continue;
    return slash == path.npos ? child.get() : child->Child(path.substr(slash + 1));
  }
  return nullptr;
}

bool Object::IsWithin(const Object& other) const {
  return this == &other || (parent_ && parent_->IsWithin(other));
}

std::string Object::Path() const {
  const std::string above = parent_ ? parent_->Path() : "";
  return above.empty() ? name : above + "/" + name;
}

bool Object::Send(std::string_view message, double value) {
  bool known = false;
  // The count is fixed beforehand, so components that a handler adds do not get this message, and
  // indexing survives the vector's growth.
  for (std::size_t i = 0, count = components_.size(); i < count; ++i) {
    known |= components_[i]->Receive(message, value);
  }
  return known;
}

void Object::SendAfter(double seconds, std::string message, double value) {
  const Ref<Errands> errands = Errands::Of(*this);
  // The wait is a sequence of this object's Errands, so hiding the object before the time is up
  // drops the message.
  errands->Run(errands->SendAfter(seconds, std::move(message), value));
}

Vec2 Object::Placed() const {
  return pin == Edge::None ? position : position + Vec2{0, game_.EdgeShift(pin)};
}

Transform Object::ToCanvas() const {
  const Transform own = Transform::Of(Placed(), scale, rotation);
  // The object's own transform applies first, then its parent's, and so on up to the root.
  return parent_ ? parent_->ToCanvas() * own : own;
}

void SetShown(const Ref<Object>& object, bool shown) {
  if (object) object->SetShown(shown);
}
