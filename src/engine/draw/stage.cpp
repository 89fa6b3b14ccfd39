/*
 * Keeps the queue of pop-ups, settles which of them are on screen, draws them over the scene tree
 * and finds the control under a touch. Arrange rebuilds onScreen_ from queue_ when a pop-up is
 * queued or withdrawn; drawing and touch both read that list. A drawing first works out the
 * animators' poses, then walks the world, then the pop-ups, and last the floating objects that
 * those walks set aside. Touch walks the front tree in reverse, by resting placement without
 * poses.
 */
#include "engine/draw/stage.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/game.h"
#include "engine/scene/lifecycle.h"
#include "engine/widgets/control.h"
#include "engine/widgets/popup.h"
#include "engine/widgets/text.h"
#include "platform/ranges.h"

namespace {

constexpr float kPopSeconds = 0.28f;
constexpr double kSlack = 1e-3;  // seconds: frame times that add up to a little less

using Popups = std::vector<Ref<Popup>>;

// The queued pop-up that this one stacks on, if any.
Ref<Popup> Beneath(const Popup& popup, const Popups& queue) {
  // An explicit `stacksOn` is followed before the parents, and each climb goes outwards, so the
  // nearest enclosing queued pop-up wins.
  for (const Object* start : {popup.stacksOn.get(), popup.object().parent()}) {
    for (const Object* object = start; object; object = object->parent()) {
      for (const Ref<Popup>& other : queue) {
        if (&other->object() == object) return other;
      }
    }
  }
  return nullptr;
}

// Depth first: each pop-up is followed by whatever stacks on it. With B and D on A, and C on B,
// the order is A, B, C, D.
void Stack(const Ref<Popup>& popup, const Popups& queue, Popups& stacked) {
  stacked.push_back(popup);
  for (const Ref<Popup>& other : queue) {
    if (Beneath(*other, queue) == popup) Stack(other, queue, stacked);
  }
}

}  // namespace

// The popup_ flag makes the tree walks pass the object over, since pop-ups are reached through
// onScreen_ instead.
void Stage::Enqueue(Popup& popup) {
  popup.object().popup_ = true;
  queue_.emplace_back(&popup);
  Arrange();
}

// Clearing onScreen_ here lets the pop-up count as a newcomer if it is queued again; Arrange no
// longer sees it once it has left the queue.
void Stage::Withdraw(Popup& popup) {
  popup.onScreen_ = false;
  std::erase(queue_, Ref{&popup});
  Arrange();
}

// Shows the first ordinary pop-up that stacks on nothing, with its stack, then all such urgent
// ones above it. From a queue of A, B, urgent C, and D on A, the screen gets A, D, C; B waits for
// A to go.
void Stage::Arrange() {
  std::erase_if(queue_, [](const Ref<Popup>& popup) { return !popup || !popup->object().live(); });
  onScreen_.clear();
  for (const bool urgent : {false, true}) {
    for (const Ref<Popup>& popup : queue_) {
      if (popup->urgent != urgent || Beneath(*popup, queue_)) continue;
      Stack(popup, queue_, onScreen_);
      if (!urgent) break;
    }
  }
  // The events are raised only after both lists are complete: a handler that queues or withdraws a
  // pop-up enters Arrange again and changes queue_, which would break a loop over it.
  Popups newcomers;
  for (const Ref<Popup>& popup : queue_) {
    const bool onScreen = rng::find(onScreen_, popup) != onScreen_.end();
    if (onScreen && !popup->onScreen_) {
      popup->presentedAt_ = game_.unscaledTime();
      newcomers.push_back(popup);
    }
    popup->onScreen_ = onScreen;
  }
  for (const Ref<Popup>& popup : newcomers) popup->presented.Raise();
}

Ref<Popup> Stage::TopPopup() const { return onScreen_.empty() ? nullptr : onScreen_.back(); }

Object& Stage::FrontRoot() const {
  const Ref<Popup> top = TopPopup();
  return top ? top->object() : game_.scenes().world();
}

// A pose stamped with the current drawing is added to; an older one is stale and is replaced, so
// no pass has to clear poses. Two alphas of 0.5 in one drawing give 0.25.
void Stage::AddPose(Object& object, const Pose& pose) const {
  object.pose_ = object.posedAt_ == drawing_ ? object.pose_ + pose : pose;
  object.posedAt_ = drawing_;
}

void Stage::PoseObjects() {
  ++drawing_;
  for (const Ref<Component>& component : game_.lifecycle().Framed()) {
    const auto* animator = dynamic_cast<const Animator*>(component.get());
    if (!animator || !animator->enabled_ || animator->nodes_.empty()) continue;
    const Animator::State& state = animator->nodes_[animator->current_].state;
    // Past its end a state holds its last pose: at age 0.8 with length 0.5, the motions are read
    // at 0.5.
    const float age = std::min(static_cast<float>(animator->age_), state.length);
    AddPose(animator->object(), state.motion(age));
    for (const Animator::Track& track : state.tracks) {
      if (track.target) AddPose(*track.target, track.motion(age));
    }
  }
}

// The painter is passed by value, so its transform, alpha and clip reach the children but never
// leak to siblings.
void Stage::DrawObject(Object& object, Painter painter) {
  const Pose pose = object.posedAt_ == drawing_ ? object.pose_ : Pose{};
  painter.alpha *= object.alpha * pose.alpha;
  if (painter.alpha <= 0) return;
  painter.transform =
      painter.transform * Transform::Of(object.Placed() + pose.offset, object.scale * pose.scale,
                                        object.rotation + pose.rotation);
  for (const auto& component : object.components_) {
    Lifecycle::Guarded(*component, [&] { component->OnDraw(painter); });
  }
  // Set after the object's own components have drawn, so the clip cuts only what lies below it in
  // the tree.
  if (object.clips) painter.clip = painter.clip.Intersection(painter.transform(object.Box()));
  for (const auto& child : object.children_) {
    if (!child->live_ || child->popup_) continue;
    if (child->floats) {
      // Only the parent's transform is kept: a floating object escapes the clip and alpha of the
      // objects above it.
      floating_.push_back({child.get(), painter.transform});
    } else {
      DrawObject(*child, painter);
    }
  }
}

void Stage::DrawPopups(const Painter& painter) {
  float dim = 0;
  for (const Ref<Popup>& popup : onScreen_) {
    Object& object = popup->object();
    const float arrival =
        static_cast<float>(game_.unscaledTime() - popup->presentedAt_) / kPopSeconds;
    // The argument reaches 1 at arrival 0.4, about 0.11 s in, so the fade runs ahead of the
    // spring.
    const float fade = ease::Out(arrival * 2 + 0.2f);
    // One dimming, under the top pop-up, serves the whole stack.
    dim = std::max(dim, popup->dim * fade);
    Painter own = painter;
    // Painted before own.transform changes, so that it fills the whole view.
    if (popup == onScreen_.back()) own.Picture(nullptr, own.view(), {Rgb(0x0a0218, dim)});
    if (popup->pops) {
      AddPose(object, {.scale = Vec2{0.7f + 0.3f * ease::Back(arrival)}, .alpha = fade});
    }
    // The tree walk skipped this object, so its parent's placement has to be fetched; a pop-up
    // therefore needs a parent.
    own.transform = object.parent()->ToCanvas();
    DrawObject(object, own);
  }
}

void Stage::Draw(Painter painter) {
  PoseObjects();
  floating_.clear();
  DrawObject(game_.scenes().world(), painter);
  DrawPopups(painter);
  const Ref<Popup> top = TopPopup();
  // By index, because a floating object may hold others.
  for (std::size_t i = 0; i < floating_.size(); ++i) {
    Object& object = *floating_[i].object;
    // Floating objects are drawn last and would cover an urgent pop-up, so only those inside it
    // remain.
    if (top && top->urgent && !object.IsWithin(top->object())) continue;
    painter.transform = floating_[i].parent;
    DrawObject(object, painter);
  }
}

Ref<Control> Stage::Hit(const Object& object, const Transform& parent, Vec2 point) {
  const Transform own = parent * Transform::Of(object.Placed(), object.scale, object.rotation);
  const bool inside = object.size.x > 0 && object.Box().Contains(own.Unmap(point));
  if (object.clips && !inside) return nullptr;
  // Last child first, and the object's own control after them all, because later children are
  // drawn over earlier ones and over their parent.
  for (auto child = object.children_.rbegin(); child != object.children_.rend(); ++child) {
    if (!(*child)->live_ || (*child)->popup_ || (*child)->floats) continue;
    if (Ref<Control> hit = Hit(**child, own, point)) return hit;
  }
  return inside ? object.Get<Control>() : nullptr;
}

Ref<Control> Stage::ControlAt(Vec2 point) const {
  // At time 10 this is 9.751: what came at 9.75 has settled, what came at 9.8 has not.
  const double settled = game_.unscaledTime() - kArrivalSeconds + kSlack;
  const Ref<Popup> top = TopPopup();
  if (top && top->presentedAt_ > settled) return nullptr;
  const Object& root = FrontRoot();
  Ref<Control> hit = Hit(root, root.parent() ? root.parent()->ToCanvas() : Transform{}, point);
  // A new scene is what the player came for: only what appears over it later must wait.
  const Object& world = game_.scenes().world();
  std::vector<const Object*> chain;
  for (const Object* object = hit ? &hit->object() : nullptr; object && object != &world;
       object = object->parent()) {
    chain.push_back(object);
  }
  // The scene's root, or the kept object, lies under one of the world's holders.
  const double sceneSince = chain.size() >= 2 ? chain[chain.size() - 2]->liveSince_ : 0;
  // One fresh object anywhere between the control and the world blocks the touch. If the scene's
  // root and the control both came at 9.9, the touch passes at time 10; a panel between them from
  // 9.95 stops it.
  const bool appearing = rng::any_of(chain, [&](const Object* object) {
    return object->liveSince_ > settled && object->liveSince_ > sceneSince && !object->readyAtOnce;
  });
  return appearing ? nullptr : hit;
}

// Parents go in before their children, which gives back to front. With `drawnOnly`, an object of
// zero alpha hides its whole subtree, as in DrawObject.
template <class T>
void Stage::Collect(const Object& object, bool drawnOnly, std::vector<Ref<T>>& found) {
  if (drawnOnly && object.alpha <= 0) return;
  if (Ref<T> component = object.Get<T>()) found.push_back(std::move(component));
  for (const auto& child : object.children_) {
    if (child->live_ && !child->popup_) Collect(*child, drawnOnly, found);
  }
}

std::vector<Ref<Control>> Stage::Controls() const {
  std::vector<Ref<Control>> controls;
  Collect(FrontRoot(), false, controls);
  return controls;
}

std::vector<Ref<Text>> Stage::Texts() const {
  std::vector<Ref<Text>> texts;
  Collect(game_.scenes().world(), true, texts);
  for (const Ref<Popup>& popup : onScreen_) Collect(popup->object(), true, texts);
  std::erase_if(texts, [](const Ref<Text>& label) { return label->text().empty(); });
  return texts;
}
