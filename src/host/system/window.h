#pragma once

#include <optional>

#include "engine/scene/input.h"
#include "host/sdl.h"

class Game;
union SDL_Event;

// The game's window and what the player does in it.
class Window {
 public:
  // Throws a HostError when there is no display.
  explicit Window(const char* title);

  SDL_Window& handle() { return *window_; }
  // Hands what has happened since the last call to the game: input, pause and focus.
  void Deliver(Game& game);
  bool closed() const { return closed_; }
  // Minimised, or in the background on a phone.
  bool paused() const { return paused_; }

 private:
  void Handle(const SDL_Event& event, Game& game);
  void HandleWindowEvent(int kind, Game& game);
  void SetPaused(bool paused, Game& game);
  std::optional<InputEvent> ToInput(const SDL_Event& event) const;
  Vec2 ToCanvas(int x, int y) const;

  sdl::Subsystem video_;
  sdl::Owned<SDL_Window> window_;
  bool closed_ = false;
  bool paused_ = false;
};
