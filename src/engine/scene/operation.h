#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/scene/object.h"

// How the lab and the logs call an operation.
struct OperationName {
  std::string text;      // "SceneSlotGame.OnButtonSpin"; empty for mere feedback, such as a click
  std::string argument;  // the whole number bound with it, if any
};

// Something bound to a control or an event, before it is known what values that will pass.
template <class Function>
struct Operation {
  OperationName name;
  Ref<Component> owner;  // the operation is dropped once this is gone
  Function function;
};

// Runs `function`; what it throws becomes a fault of the game, under the component's name.
void RunGuarded(Component& component, const std::function<void()>& function);

// An ordered list of operations. Each gets the values if it can take them.
template <class... Values>
class Event {
 public:
  template <class Function>
  void Add(Operation<Function> operation) {
    DropGone();
    names_.push_back(std::move(operation.name));
    listeners_.push_back({operation.owner, [function = operation.function](Values... values) {
                            if constexpr (std::is_invocable_v<const Function&, Values...>) {
                              function(values...);
                            } else {
                              ((void)values, ...);
                              function();
                            }
                          }});
  }
  void Clear() {
    names_.clear();
    listeners_.clear();
  }
  bool Empty() const { return listeners_.empty(); }
  const std::vector<OperationName>& names() const { return names_; }

  void Raise(Values... values) const {
    const auto listeners = listeners_;  // a listener may change the list
    for (const Listener& listener : listeners) {
      if (listener.owner) RunGuarded(*listener.owner, [&] { listener.function(values...); });
    }
  }

 private:
  struct Listener {
    Ref<Component> owner;
    std::function<void(Values...)> function;
  };
  // An event that outlives its listeners, such as one of a kept object, would otherwise grow.
  void DropGone() {
    for (std::size_t i = listeners_.size(); i-- > 0;) {
      if (listeners_[i].owner) continue;
      listeners_.erase(listeners_.begin() + static_cast<std::ptrdiff_t>(i));
      names_.erase(names_.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  std::vector<OperationName> names_;
  std::vector<Listener> listeners_;
};

// OPERATION(controller, OnButtonSpin) or OPERATION(cards, OnButtonQuad, 2): a component's public
// operation, checked by the compiler and named for the lab. One that returns a StepSequence is run.
#define OPERATION(target, Method, ...)                                                   \
  MakeOperation(Ref{target}, #Method,                                                    \
                [](auto& self_, auto... values_) -> decltype(self_.Method(values_...)) { \
                  return self_.Method(values_...);                                       \
                } __VA_OPT__(, ) __VA_ARGS__)

// Makes an operation that no control holds reachable by Object::Send and the lab's `call`.
#define EXPOSE(target, Method) static_cast<void>(OPERATION(target, Method))

template <class T, class Call, class... Bound>
auto MakeOperation(const Ref<T>& target, const char* method, Call call, Bound... bound) {
  const auto function = [ self = &*target, call, bound... ]<class... Values>(
      Values... values) requires std::is_invocable_v<Call, T&, Bound..., Values...> {
    if constexpr (std::is_same_v<decltype(call(*self, bound..., values...)), StepSequence>) {
      self->Run(call(*self, bound..., values...));
    } else {
      call(*self, bound..., values...);
    }
  };
  if constexpr (std::is_invocable_v<Call, T&, Bound...>) {
    target->Accept(method, [function](double) { function(); });
  } else if constexpr (std::is_invocable_v<Call, T&, Bound..., double>) {
    target->Accept(method, function);
  }
  OperationName name{target->ClassName() + "." + method};
  if constexpr (sizeof...(Bound) == 1 && (std::is_integral_v<Bound> && ...)) {
    name.argument = std::to_string(bound...);
  }
  return Operation<std::decay_t<decltype(function)>>{std::move(name), target, function};
}

// An unnamed operation that lasts as long as `owner`: for code that listens to an event.
template <class Function>
Operation<Function> Listener(const Ref<Component>& owner, Function function) {
  return {{}, owner, std::move(function)};
}

// What a scene binds that is no component's operation; named "Settings.Show" after the object.
using PlainOperation = Operation<std::function<void()>>;
PlainOperation Showing(const Ref<Object>& object);
PlainOperation Hiding(const Ref<Object>& object);
// Loads a scene at once; named "MainMenu.Load" after the scene. `from` is any object of this one.
PlainOperation Loading(const Ref<Object>& from, const std::string& scene);
