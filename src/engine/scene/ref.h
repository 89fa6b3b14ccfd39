#pragma once

#include <concepts>
#include <cstddef>
#include <typeinfo>
#include <utility>

class Component;
class Object;

// What a Ref can point at. Single-threaded.
class Tracked {
 public:
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

 protected:
  Tracked() = default;
  ~Tracked() {
    Expire();
    Release(life_);
  }
  // From here on every Ref to this tests false.
  void Expire() { life_->alive = false; }

 private:
  template <class T>
  friend class Ref;

  // Outlives the thing for as long as a Ref remembers it.
  struct Life {
    int holders = 1;
    bool alive = true;
  };
  static void Release(Life* life);
  [[noreturn]] static void ThrowGone();

  Life* life_ = new Life;
};

// A handle to an object or component. It tests false when unbound or once its target is gone, and
// using it then throws. A handle to a component converts to a handle to its object.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : Ref(target, target ? static_cast<const Tracked*>(target)->life_ : nullptr) {}
  Ref(const Ref& other) : Ref(other.target_, other.life_) {}
  Ref(Ref&& other) noexcept
      : target_(std::exchange(other.target_, nullptr)),
        life_(std::exchange(other.life_, nullptr)) {}
  template <std::derived_from<T> U>
  Ref(const Ref<U>& other) : Ref(other.get(), other.life_) {}
  // Tests T first: a struct of Refs to declared-only components makes the compiler weigh this for
  // each of them, and clang remembers the answer to derived_from for an incomplete type for good.
  // A copy never asks, since a standard library may refuse to ask it of an incomplete Object.
  template <class U>
  requires std::same_as<T, Object> &&
      (!std::same_as<U, Object>)&&std::derived_from<U, Component> Ref(const Ref<U>& component)
      : Ref(component ? &component->object() : nullptr) {}
  ~Ref() {
    if (life_) Tracked::Release(life_);
  }
  Ref& operator=(Ref other) noexcept {
    std::swap(target_, other.target_);
    std::swap(life_, other.life_);
    return *this;
  }

  explicit operator bool() const { return life_ && life_->alive; }
  T* get() const { return *this ? target_ : nullptr; }
  T& operator*() const {
    if (!*this) Tracked::ThrowGone();
    return *target_;
  }
  T* operator->() const { return &**this; }
  bool operator==(const Ref& other) const { return get() == other.get(); }

 private:
  template <class U>
  friend class Ref;

  Ref(T* target, Tracked::Life* life) : target_(target), life_(life) {
    if (life_) ++life_->holders;
  }

  T* target_ = nullptr;
  Tracked::Life* life_ = nullptr;
};
