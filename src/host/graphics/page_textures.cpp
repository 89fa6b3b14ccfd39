/*
 * Turns picture files into textures, each loaded when first needed and held until KeepOnly drops
 * it. Get works on the calling thread, decoding the file itself or collecting what a background
 * decode left. Prepare starts and polls that decode, or goes through Get, as the loading mode
 * decides. Only decoding leaves the calling thread; textures are made on it.
 */
#include "host/graphics/page_textures.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/ranges.h"

#ifdef __EMSCRIPTEN__
#include "host/web/page_files.h"
#endif

namespace {

// Whether the file is there to read: in a page, only once it has been fetched.
bool Fetched(const std::filesystem::path& file) {
#ifdef __EMSCRIPTEN__
  return page_files::Ready(file);
#else
  return !file.empty();
#endif
}

sdl::Owned<SDL_Surface> Decode(const std::filesystem::path& file) {
  const std::string failure = "cannot read " + file.string();
  const auto decoded = sdl::Own(IMG_Load(file.c_str()), failure);
  return sdl::Own(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0), failure);
}

}  // namespace

sdl::Owned<SDL_Texture> NewTexture(SDL_Renderer& renderer, Pixels size, int access) {
  auto texture =
      sdl::Own(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888, access, size.x, size.y),
               "cannot make a texture");
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

PageTextures::PageTextures(SDL_Renderer& renderer, std::span<const std::filesystem::path> files,
                           Loading loading)
    : renderer_(renderer), loading_(loading) {
  IMG_Init(IMG_INIT_PNG);  // here, because the decoding threads would race to do it
  for (const auto& file : files) pages_.push_back({file});
}

SDL_Texture* PageTextures::Get(TextureId number) {
  Page& page = pages_.at(number);
  if (!page.texture) {
    if (loading_ == Loading::WhenFetched && !Fetched(page.file)) return nullptr;
    // get() waits for a decode that is still running and rethrows its failure here. It also
    // empties the future, so a page dropped later is decoded afresh.
    const auto pixels = page.decoding.valid() ? page.decoding.get() : Decode(page.file);
    page.texture = NewTexture(renderer_, {pixels->w, pixels->h}, SDL_TEXTUREACCESS_STATIC);
    SDL_UpdateTexture(page.texture.get(), nullptr, pixels->pixels, pixels->pitch);
  }
  return page.texture.get();
}

bool PageTextures::Prepare(TextureId number) {
  Page& page = pages_.at(number);
  if (page.texture || loading_ == Loading::WhenDrawn) return true;
  if (loading_ == Loading::WhenFetched) return Get(number) != nullptr;
  // The thread works on its own copy of the path and touches nothing in pages_.
  if (!page.decoding.valid()) page.decoding = std::async(std::launch::async, Decode, page.file);
  if (page.decoding.wait_for(std::chrono::seconds{0}) != std::future_status::ready) return false;
  return Get(number) != nullptr;
}

void PageTextures::KeepOnly(std::span<const TextureId> numbers) {
  for (TextureId number = 0; number < std::ssize(pages_); ++number) {
    if (rng::find(numbers, number) != numbers.end()) continue;
    pages_[number].texture.reset();
    // Letting go of a future from std::async waits for its thread, so this blocks while the page
    // is being decoded.
    pages_[number].decoding = {};
  }
}
