/*
 * Pairs SDL's objects with the calls that free them, and turns SDL's failures into a HostError
 * with SDL's own reason in brackets.
 */
#include "host/sdl.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include "host/host_error.h"

namespace sdl {

void Release::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
void Release::operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
void Release::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
void Release::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
void Release::operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }

void Fail(std::string_view what) { throw HostError{fmt::format("{} ({})", what, SDL_GetError())}; }

Subsystem::Subsystem(std::uint32_t flag, std::string_view failure) : flag_(flag) {
  // When this throws, the destructor does not run, so a subsystem that failed to start is not
  // quit.
  if (SDL_InitSubSystem(flag) != 0) Fail(failure);
}

Subsystem::~Subsystem() { SDL_QuitSubSystem(flag_); }

}  // namespace sdl
