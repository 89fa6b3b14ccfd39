#pragma once

#include <filesystem>
#include <vector>

#include "engine/draw/draw_list.h"
#include "host/graphics/page_textures.h"
#include "host/graphics/viewport.h"
#include "host/sdl.h"

class BakedFonts;
class BakedPictures;

// Draws frames into a window, or into memory. The pictures and fonts serve one Screen at a time and
// outlive it. Whatever fails throws a HostError.
//
//   game.Draw(list, screen.BeginFrame());
//   screen.Draw(list);
//   screen.Present();
class Screen {
 public:
  Screen(BakedPictures& pictures, BakedFonts& fonts, SDL_Window& window);
  // Needs no display.
  Screen(BakedPictures& pictures, BakedFonts& fonts, Pixels size);
  ~Screen();

  // Only for a screen in memory.
  void Resize(Pixels size);
  Pixels size() const;

  // Gives the canvas units that this frame shows.
  Rect BeginFrame();
  void Draw(const DrawList& list);
  // Returns once the frame is on its way to the window, or wholly drawn in memory.
  void Present();

  // These two read what was drawn, before Present. Pixels are 0xAARRGGBB, row by row from the top.
  std::vector<std::uint32_t> ReadPixels();
  void SavePng(const std::filesystem::path& file);
  static void SavePng(const std::filesystem::path& file, std::vector<std::uint32_t> pixels,
                      Pixels extent);

 private:
  struct HiddenWindow;

  void UploadGlyphs();
  void Erase(const DrawList& list);
  void FillBars(const DrawList::Backdrop& backdrop);
  void DrawBatch(const DrawList::Batch& batch);
  SDL_Texture* Texture(TextureId id);

  BakedPictures& pictures_;
  BakedFonts& fonts_;
  std::unique_ptr<HiddenWindow> hidden_;
  sdl::Owned<SDL_Renderer> renderer_;
  sdl::Owned<SDL_Texture> target_;  // none: the window
  PageTextures pages_;
  std::vector<sdl::Owned<SDL_Texture>> glyphPages_;
  Viewport viewport_;
  std::vector<Vec2> positions_;  // of one batch's vertices, in pixels
};
