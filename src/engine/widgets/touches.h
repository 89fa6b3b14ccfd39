#pragma once

#include <vector>

#include "engine/scene/input.h"

class Control;
class Game;
class ScrollView;

// Hands the player's input to controls and pop-ups, and keeps the frame's Input.
class Touches {
 public:
  explicit Touches(Game& game) : game_(game) {}

  void Post(InputEvent event) { posted_.push_back(std::move(event)); }
  void Dispatch();
  const Input& input() const { return input_; }

 private:
  void Handle(const InputEvent& event);
  void Down(Vec2 point);
  void Move(Vec2 point);
  void Up(Vec2 point, bool cancelled);
  void Back();
  void Grab(const Ref<Control>& control, Vec2 point);
  void Release(bool inside);

  Game& game_;
  std::vector<InputEvent> posted_;
  Input input_;
  Ref<Control> held_;
  Ref<ScrollView> scroller_;  // takes the touch over once it turns out to be a drag
  Vec2 landedAt_{0};
};
