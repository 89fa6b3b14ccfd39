/*
 * Derives a component's readable class name and hands messages to the handlers registered under
 * their names.
 */
#include "engine/scene/component.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "engine/scene/lifecycle.h"
#include "platform/ranges.h"

std::string Component::ClassName() const {
  const char* mangled = typeid(*this).name();
  const std::unique_ptr<char, decltype(&std::free)> full{
      abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr), &std::free};
  std::string_view name = full ? full.get() : mangled;
  // Template arguments go first, as they may hold colons of their own: "ui::List<app::Item>"
  // becomes "ui::List", then "List".
  name = name.substr(0, name.find('<'));
  return std::string{name.substr(name.rfind(':') + 1)};
}

void Component::Accept(std::string_view message, std::function<void(double)> handler) {
  // The first handler registered under a name stays; later ones are ignored.
  if (rng::find(messages_, message, &Message::name) != messages_.end()) return;
  messages_.push_back({std::string{message}, std::move(handler)});
}

bool Component::Receive(std::string_view message, double value) {
  const auto found = rng::find(messages_, message, &Message::name);
  if (found == messages_.end()) return false;
  const auto handler = found->handler;  // it may register further messages
  // A handler that throws is reported as a fault, and the message still counts as known.
  Lifecycle::Guarded(*this, [&] { handler(value); });
  return true;
}
