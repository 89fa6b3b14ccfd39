#pragma once

#include "engine/game.h"

// A component of which a game has one at a time, kept across scenes. `Instance` returns the one
// registered; else a live one found in the scenes; else one made on a new object named `kName`.
// One that wakes while another is registered destroys its own object.
template <class T, class Base>
class SingletonBase : public Base {
 public:
  using Base::Base;

  static T& Instance(Game& game) {
    Ref<T>& registered = game.Instance<T>();
    if (!registered) registered = game.scenes().Find<T>();
    if (!registered) registered = game.scenes().Create(std::string{T::kName})->template Add<T>();
    return *registered;
  }

  // False for a copy that found another registered and is on its way out.
  bool registered() const { return registered_; }

 protected:
  void OnWake() override {
    Ref<T>& instance = this->game().template Instance<T>();
    if (instance && instance.get() != static_cast<T*>(this)) {
      this->object().Destroy();
      return;
    }
    instance = static_cast<T*>(this);
    registered_ = true;
  }

 private:
  bool registered_ = false;
};

// The two online managers' bases are twins, each with its own registered instance.
template <class T, class Base>
class MonoSingleton : public SingletonBase<T, Base> {
 public:
  using SingletonBase<T, Base>::SingletonBase;
};
template <class T, class Base>
class MonoSingletonTwo : public SingletonBase<T, Base> {
 public:
  using SingletonBase<T, Base>::SingletonBase;
};
