#pragma once

#include <filesystem>
#include <vector>

#include "engine/draw/damage.h"
#include "engine/draw/draw_list.h"
#include "host/graphics/page_textures.h"
#include "host/graphics/viewport.h"
#include "host/sdl.h"

class BakedFonts;
class BakedPictures;

// Draws frames into a window, or into memory. The pictures and fonts serve one Screen at a time and
// outlive it. Whatever fails throws a HostError.
//
// The base of each frame (see DrawList) is kept in a texture from one frame to the next and drawn
// again only where it changed; the texture is then copied out and the top drawn over it, each
// pixel as when the whole frame is drawn. Under a dark veil, which hides most of it, the base is
// drawn again only every few frames.
//
//   game.Draw(list, screen.BeginFrame());
//   screen.Draw(list);
//   screen.Present();
class Screen {
 public:
  // Under a dark veil, the base is drawn again at least every this many frames.
  static constexpr int kStillFrames = 4;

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
  // Draws the whole frame straight out, keeping nothing for the next.
  void DrawWhole(const DrawList& list);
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
  // Makes the texture that keeps the base, of the output's size; false when the renderer cannot.
  bool KeepBase();
  // Whether the kept base serves this frame, whose base is `base`, as it is: the same dark veil
  // over it, for a while.
  bool KeepAsIs(const DrawList& list, std::span<const DrawList::Print> base);
  void Target(SDL_Texture* texture);
  void Erase(const DrawList& list);
  void FillBars(const DrawList::Backdrop& backdrop);
  // Draws the base again within `box`, in canvas units, over what was kept.
  void Redraw(const DrawList& list, const Rect& box);
  // The batch within its clip and `within`, in pixels.
  void DrawBatch(const DrawList::Batch& batch, const SDL_Rect& within);
  SDL_Rect Whole();
  SDL_Texture* Texture(TextureId id);

  BakedPictures& pictures_;
  BakedFonts& fonts_;
  std::unique_ptr<HiddenWindow> hidden_;
  sdl::Owned<SDL_Renderer> renderer_;
  sdl::Owned<SDL_Texture> target_;  // none: the window
  sdl::Owned<SDL_Texture> base_;    // what the frames drew of their base
  Damage kept_;                     // the base's shapes that `base_` shows
  Damage last_;                     // those of the last frame, to tell how much changes
  bool keptIsLast_ = false;         // whether `kept_` holds the last frame's shapes
  bool missing_ = false;            // a page that this frame needs has not come yet
  int stillFrames_ = 0;             // since the base was last drawn
  PageTextures pages_;
  std::vector<sdl::Owned<SDL_Texture>> glyphPages_;
  Viewport viewport_;
  std::vector<Vec2> positions_;  // of one batch's vertices, in pixels
};
