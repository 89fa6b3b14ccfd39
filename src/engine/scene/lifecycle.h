#pragma once

#include <exception>
#include <vector>

#include "engine/scene/object.h"

// Calls the components' hooks in the promised order as objects come, go, show and hide.
class Lifecycle {
 public:
  explicit Lifecycle(Game& game) : game_(game) {}

  template <class Hook>
  static void Guarded(Component& component, const Hook& hook) {
    try {
      hook();
    } catch (const std::exception& error) {
      Report(component, error);
    }
  }

  void Adopt(Component& component);
  // After the object's flag or parent has changed.
  void Refresh(Object& object);
  void StartNewcomers();
  void RunFrame();
  // The live components that get frames, in authored order. Some may just have been hidden.
  const std::vector<Ref<Component>>& Framed();

  void Doom(Object& object) { doomed_.emplace_back(&object); }
  void DestroyDoomed();
  void DestroyNow(Object& object);

 private:
  static void Report(Component& component, const std::exception& error);
  static void SetLive(Object& object, bool live, std::vector<Component*>& affected);
  static void Gather(Object& object, std::vector<Component*>& all);
  void Activate(Component& component);
  static void Deactivate(Component& component);

  Game& game_;
  std::uint64_t adopted_ = 0;
  std::vector<Ref<Component>> unstarted_;
  std::vector<Ref<Component>> joining_;
  std::vector<Ref<Component>> framed_;
  std::vector<Ref<Object>> doomed_;
};
