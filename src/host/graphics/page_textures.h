#pragma once

#include <filesystem>
#include <future>
#include <span>
#include <vector>

#include "host/graphics/viewport.h"
#include "host/sdl.h"
#include "platform/pictures.h"

// An empty texture of 0xAARRGGBB pixels, smoothly scaled. `access` is an SDL_TextureAccess.
sdl::Owned<SDL_Texture> NewTexture(SDL_Renderer& renderer, Pixels size, int access);

// The atlas pages that one renderer holds.
class PageTextures {
 public:
  enum class Loading {
    InBackground,  // Prepare decodes on another thread
    WhenDrawn,     // Prepare always succeeds, so a run does not depend on the computer's speed
    WhenFetched,   // in a page: Prepare fetches the file and decodes it at once, having no threads;
                   // until it is there, Get gives none
  };

  PageTextures(SDL_Renderer& renderer, std::span<const std::filesystem::path> files,
               Loading loading);

  // Loads the page now if need be. Throws a HostError when it cannot be read.
  SDL_Texture* Get(TextureId number);
  bool Prepare(TextureId number);
  void KeepOnly(std::span<const TextureId> numbers);

 private:
  struct Page {
    std::filesystem::path file;
    std::future<sdl::Owned<SDL_Surface>> decoding;
    sdl::Owned<SDL_Texture> texture;
  };

  SDL_Renderer& renderer_;
  Loading loading_;
  std::vector<Page> pages_;
};
