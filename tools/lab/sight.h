#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/widgets/control.h"
#include "engine/widgets/scroll_view.h"

// What a player can see and reach. Nothing here changes the game.
namespace lab {

// A point of the canvas at which a touch goes to the control.
std::optional<Vec2> TouchPoint(const Control& control);
// The list that holds the control, if it is in one that a finger could scroll.
Ref<ScrollView> ListAround(const Control& control);
// Whether it would answer a touch, now or after scrolling.
bool IsReachable(const Control& control);
// Why it would not, such as "it is covered by 7/Tutorial".
std::string Obstacle(const Control& control);

// Without colour tags, back to front.
std::vector<std::string> VisibleTexts(Game& game);
// Each once.
std::vector<std::string> ReachableOperations(Game& game);

// Every object of every scene, parents first, live or not.
std::vector<Object*> AllObjects(Game& game);
// Their objects and components together: what a leak would make grow.
std::size_t CountThings(Game& game);
// Every T of every scene, the live ones first.
template <class T>
std::vector<Ref<T>> AllComponents(Game& game) {
  std::vector<Ref<T>> found;
  for (const Object* object : AllObjects(game)) {
    for (const auto& component : object->components()) {
      if (auto* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
    }
  }
  std::stable_partition(found.begin(), found.end(), [](auto& c) { return c->object().live(); });
  return found;
}

}  // namespace lab
