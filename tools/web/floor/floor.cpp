// The floor that the page is measured against: a bare program of the same SDL, in a page laid out
// as the game's, that draws one picture over its whole canvas every frame.
#include <SDL.h>
#include <SDL_image.h>
#include <emscripten/emscripten.h>

#include <cstdio>

namespace {

struct Floor {
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* picture = nullptr;
};

void Frame(void* state) {
  const auto& floor = *static_cast<Floor*>(state);
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
  }
  SDL_RenderClear(floor.renderer);
  SDL_RenderCopy(floor.renderer, floor.picture, nullptr, nullptr);
  SDL_RenderPresent(floor.renderer);
}

int Fail(const char* what) {
  std::fprintf(stderr, "floor: %s: %s\n", what, SDL_GetError());
  return 1;
}

}  // namespace

int main() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return Fail("cannot start video");
  SDL_Window* window =
      SDL_CreateWindow("floor", 0, 0, 540, 960, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window == nullptr) return Fail("cannot open a window");
  static Floor floor;
  floor.renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
  if (floor.renderer == nullptr) return Fail("cannot draw");
  floor.picture = IMG_LoadTexture(floor.renderer, "/picture.png");
  if (floor.picture == nullptr) return Fail("cannot read the picture");
  emscripten_set_main_loop_arg(Frame, &floor, 0, false);
  return 0;
}
