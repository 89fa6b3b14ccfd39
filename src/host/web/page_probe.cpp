#include "host/web/page_probe.h"

#include <emscripten/emscripten.h>

#include <array>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/draw/stage.h"
#include "engine/draw/text_layout.h"
#include "engine/game.h"
#include "engine/scene/object.h"
#include "engine/widgets/control.h"
#include "engine/widgets/text.h"
#include "host/graphics/viewport.h"

namespace page_probe {
namespace {

Game* game = nullptr;
SDL_Window* window = nullptr;

// Where a finger tries, as shares of the control's size from its centre.
constexpr std::array<Vec2, 5> kTries{{{0, 0}, {0, 0.3f}, {0, -0.3f}, {-0.3f, 0}, {0.3f, 0}}};

// The page's point, in CSS pixels, at which a touch reaches a control bound to `operation`.
nlohmann::json Where(const std::string& operation) {
  Pixels points{0};
  SDL_GetWindowSize(window, &points.x, &points.y);
  const Viewport viewport = Viewport::Fit(points);
  for (const Ref<Control>& control : game->stage().Controls()) {
    if (!control->interactable) continue;
    bool bound = false;
    for (const OperationName& name : control->Operations()) bound = bound || name.text == operation;
    if (!bound) continue;
    const Object& object = control->object();
    const Transform toCanvas = object.ToCanvas();
    for (const Vec2 share : kTries) {
      const Vec2 point = toCanvas(share * object.size);
      if (!viewport.view.Contains(point)) continue;
      if (game->stage().ControlAt(point).get() != control.get()) continue;
      const Vec2 pixel = viewport.ToPixels(point);
      return {{"x", pixel.x}, {"y", pixel.y}};
    }
  }
  return nullptr;
}

nlohmann::json Controls() {
  nlohmann::json names = nlohmann::json::array();
  for (const Ref<Control>& control : game->stage().Controls()) {
    for (const OperationName& name : control->Operations()) {
      if (!name.text.empty() && Where(name.text) != nullptr) names.push_back(name.text);
    }
  }
  return names;
}

nlohmann::json Texts() {
  nlohmann::json texts = nlohmann::json::array();
  for (const Ref<Text>& label : game->stage().Texts()) {
    std::string text = WithoutTags(label->text());
    if (text.find_first_not_of(" \n") != std::string::npos) texts.push_back(std::move(text));
  }
  return texts;
}

nlohmann::json Key(const std::string& name) {
  const PreferenceStore::Value* value = game->store().Find(KeyName{name});
  if (!value) return nullptr;
  return std::visit([](const auto& held) { return nlohmann::json(held); }, *value);
}

// Runs an operation of the live components of a class, as the lab's "call" does: the benchmark
// brings about its moments so (an epic win, for one). True when one of them took it.
nlohmann::json Call(const std::string& operation) {
  const std::size_t dot = operation.find('.');
  if (dot == std::string::npos) return false;
  const std::string className = operation.substr(0, dot), name = operation.substr(dot + 1);
  std::vector<Object*> objects{&game->scenes().world()};
  for (std::size_t at = 0; at < objects.size(); ++at) {
    for (const auto& child : objects[at]->children()) objects.push_back(child.get());
  }
  for (Object* object : objects) {
    if (!object->live()) continue;
    for (const auto& component : object->components()) {
      if (component->ClassName() == className && component->Receive(name)) return true;
    }
  }
  return false;
}

nlohmann::json Answer(const std::string& question) {
  if (!game) return nullptr;
  const std::size_t space = question.find(' ');
  const std::string verb = question.substr(0, space);
  const std::string rest = space == std::string::npos ? "" : question.substr(space + 1);
  if (verb == "scene") return game->scenes().current();
  if (verb == "texts") return Texts();
  if (verb == "controls") return Controls();
  if (verb == "where") return Where(rest);
  if (verb == "get") return Key(rest);
  if (verb == "call") return Call(rest);
  return nullptr;
}

}  // namespace

void Attach(Game* attached, SDL_Window* in) {
  game = attached;
  window = in;
}

}  // namespace page_probe

// The answer as JSON, valid until the next question.
extern "C" EMSCRIPTEN_KEEPALIVE const char* zevor_probe(const char* question) {
  static std::string answer;
  answer = page_probe::Answer(question).dump();
  return answer.c_str();
}
