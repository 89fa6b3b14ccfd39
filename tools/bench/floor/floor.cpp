// The floor that the game is measured against: a bare SDL program that draws one picture over its
// whole window, every frame, in a window of the size the game would open.
//
//   zevor-floor PICTURE.png [SECONDS]
//
// It ends after SECONDS (default: never) or when it is asked to quit.

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kCanvasWidth = 1080, kCanvasHeight = 1920;
constexpr float kShareOfDesktop = 0.9f;
constexpr Uint64 kFrameMs = 1000 / 60;  // as the game paces itself where there is no vsync

SDL_Point WindowSize() {
  SDL_Rect desktop{};
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return {kCanvasWidth / 2, kCanvasHeight / 2};
  const float scale = std::min({desktop.w * kShareOfDesktop / kCanvasWidth,
                                desktop.h * kShareOfDesktop / kCanvasHeight, 1.f});
  return {static_cast<int>(kCanvasWidth * scale), static_cast<int>(kCanvasHeight * scale)};
}

int Fail(const char* what) {
  std::fprintf(stderr, "zevor-floor: %s: %s\n", what, SDL_GetError());
  return EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: zevor-floor PICTURE.png [SECONDS]\n");
    return EXIT_FAILURE;
  }
  const double seconds = argc > 2 ? std::atof(argv[2]) : 0;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return Fail("cannot start video");
  const SDL_Point size = WindowSize();
  SDL_Window* window =
      SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, 0);
  if (window == nullptr) return Fail("cannot open a window");
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
  if (renderer == nullptr) return Fail("cannot draw");
  SDL_Texture* picture = IMG_LoadTexture(renderer, argv[1]);
  if (picture == nullptr) return Fail("cannot read the picture");

  const Uint64 start = SDL_GetTicks64();
  bool quit = false;
  for (Uint64 frame = 0; !quit; ++frame) {
    const Uint64 due = start + frame * kFrameMs;
    if (const Uint64 now = SDL_GetTicks64(); now < due) SDL_Delay(static_cast<Uint32>(due - now));
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) quit = quit || event.type == SDL_QUIT;
    quit = quit || (seconds > 0 && static_cast<double>(SDL_GetTicks64() - start) >= seconds * 1e3);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, picture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
  }
  SDL_DestroyTexture(picture);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  IMG_Quit();
  SDL_Quit();
  return EXIT_SUCCESS;
}
