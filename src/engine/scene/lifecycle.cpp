/*
 * Turns changes of shown flags and parents into hook calls, ordered by when components were
 * adopted. Refresh updates the live flags of a subtree, then activates or deactivates its
 * components; activation queues them for OnStart and for frames, which StartNewcomers and RunFrame
 * deliver. Destruction is booked in doomed_ and carried out by DestroyDoomed. A std::exception
 * from a hook is reported, and the remaining hooks still run.
 */
#include "engine/scene/lifecycle.h"

#include <algorithm>

#include "engine/game.h"
#include "engine/scene/scheduler.h"
#include "platform/ranges.h"

void Lifecycle::Report(Component& component, const std::exception& error) {
  component.game().ReportFault(component.ClassName() + " on " + component.object().Path(),
                               error.what());
}

void Lifecycle::Adopt(Component& component) {
  component.order_ = ++adopted_;
  Activate(component);
}

void Lifecycle::SetLive(Object& object, bool live, std::vector<Component*>& affected) {
  if (live && !object.live_) object.liveSince_ = object.game_.unscaledTime();
  object.live_ = live;
  for (const auto& component : object.components_) affected.push_back(component.get());
  for (const auto& child : object.children_) {
    // A child hidden by its own flag has no live objects below it, so its branch needs no change
    // either way.
    if (child->shown_) SetLive(*child, live, affected);
  }
}

void Lifecycle::Refresh(Object& object) {
  const bool live = object.shown_ && (!object.parent_ || object.parent_->live_);
  if (live == object.live_) return;
  // Every flag is set before any hook runs, so that a waking component finds the whole scene.
  std::vector<Component*> affected;
  SetLive(object, live, affected);
  if (affected.empty()) return;
  // The tree walk lists a parent's components before its children's, even one added to the parent
  // last; sorting restores the order of adoption.
  rng::sort(affected, {}, &Component::order_);
  if (!live) game_.scheduler().EndOrphans();
  for (Component* component : affected) live ? Activate(*component) : Deactivate(*component);
}

// Any hook may hide or show the object again, hence the repeated tests.
void Lifecycle::Activate(Component& component) {
  const Object& object = component.object();
  if (object.live_ && !component.woken_) {
    // Set before the hook, so that an OnWake which hides and shows its object does not wake the
    // component twice.
    component.woken_ = true;
    Guarded(component, [&] { component.OnWake(); });
    if (object.live_) Guarded(component, [&] { component.OnFocus(true); });
  }
  if (!object.live_ || component.active_) return;
  component.active_ = true;
  if (!component.started_) unstarted_.emplace_back(&component);
  if (component.wantsFrames_ && !component.listed_) {
    component.listed_ = true;
    joining_.emplace_back(&component);
  }
  Guarded(component, [&] { component.OnShow(); });
}

void Lifecycle::Deactivate(Component& component) {
  if (component.object().live_ || !component.active_) return;
  component.active_ = false;
  Guarded(component, [&] { component.OnHide(); });
}

void Lifecycle::StartNewcomers() {
  // OnStart may bring in more components; they land in the emptied unstarted_ and get a batch of
  // their own.
  while (!unstarted_.empty()) {
    auto batch = std::exchange(unstarted_, {});
    std::erase(batch, nullptr);
    rng::sort(batch, {}, [](const Ref<Component>& c) { return c->order_; });
    for (const Ref<Component>& component : batch) {
      // One hidden before its start is passed over here and queued again when next shown. The
      // started_ test catches a component queued twice.
      if (!component->active_ || component->started_) continue;
      component->started_ = true;
      Guarded(*component, [&] { component->OnStart(); });
    }
  }
}

const std::vector<Ref<Component>>& Lifecycle::Framed() {
  // The base OnFrame clears wantsFrames_, so a component that does not override it drops out after
  // its first frame.
  std::erase_if(framed_, [](const Ref<Component>& component) {
    if (component) component->listed_ = component->active_ && component->wantsFrames_;
    return !component || !component->listed_;
  });
  const auto order = [](const Ref<Component>& c) { return c->order_; };
  for (Ref<Component>& joiner : joining_) {
    if (!joiner) continue;
    // Keeps framed_ sorted without a full sort: order 6 joining 2, 5, 9 goes in before 9.
    const auto place = rng::upper_bound(framed_, order(joiner), {}, order);
    framed_.insert(place, std::move(joiner));
  }
  joining_.clear();
  return framed_;
}

void Lifecycle::RunFrame() {
  for (const Ref<Component>& listed : Framed()) {
    Component& component = *listed;
    // A hook earlier in this frame may have hidden the component. Those shown meanwhile wait in
    // joining_, so the list does not change under the loop.
    if (!component.active_ || !component.started_ || game_.IsFrozen(component.object())) continue;
    Guarded(component, [&] { component.OnFrame(); });
  }
}

void Lifecycle::Gather(Object& object, std::vector<Component*>& all) {
  for (const auto& component : object.components_) all.push_back(component.get());
  for (const auto& child : object.children_) Gather(*child, all);
}

void Lifecycle::DestroyDoomed() {
  while (!doomed_.empty()) {
    for (const Ref<Object>& object : std::exchange(doomed_, {})) {
      // The handle is empty if the object was doomed twice or went with a doomed parent. Objects
      // doomed by OnDestroy hooks fill doomed_ again for the outer loop.
      if (object) DestroyNow(*object);
    }
  }
}

void Lifecycle::DestroyNow(Object& object) {
  // Hiding first gives active components their OnHide before OnDestroy.
  object.SetShown(false);
  std::vector<Component*> all;
  Gather(object, all);
  rng::sort(all, {}, &Component::order_);
  for (Component* component : all) {
    if (component->woken_) Guarded(*component, [&] { component->OnDestroy(); });
  }
  game_.scheduler().Sweep();  // the sequences' locals go before the components they may point into
  // The returned owner is dropped at once, which frees the object and everything below it.
  object.Detach();
}
