#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

// Owning handles for SDL's objects, without SDL's headers.

struct Mix_Chunk;
struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace sdl {

struct Release {
  void operator()(Mix_Chunk* chunk) const;
  void operator()(SDL_Renderer* renderer) const;
  void operator()(SDL_Surface* surface) const;
  void operator()(SDL_Texture* texture) const;
  void operator()(SDL_Window* window) const;
};

template <class T>
using Owned = std::unique_ptr<T, Release>;

// Throws a HostError that gives SDL's reason after `what`.
[[noreturn]] void Fail(std::string_view what);

template <class T>
Owned<T> Own(T* made, std::string_view failure) {
  if (!made) Fail(failure);
  return Owned<T>{made};
}

// Keeps one of SDL's subsystems running.
class Subsystem {
 public:
  Subsystem(std::uint32_t flag, std::string_view failure);
  ~Subsystem();
  Subsystem(const Subsystem&) = delete;
  Subsystem& operator=(const Subsystem&) = delete;

 private:
  std::uint32_t flag_;
};

}  // namespace sdl
