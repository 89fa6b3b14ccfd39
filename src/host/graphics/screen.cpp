/*
 * Replays a DrawList through an SDL renderer, into a window or a texture in memory. BeginFrame
 * fits the viewport that the drawing then relies on. Draw uploads new glyphs, then brings the kept
 * base up to date by leaving it, redrawing its damaged boxes or drawing it whole; when none of
 * these pays, it draws straight to the output. Batches end in DrawBatch, which raises missing_
 * when a texture has not arrived, and Draw answers by forgetting what it kept.
 */
#include "host/graphics/screen.h"

#include <SDL.h>
#include <SDL_image.h>

#include "host/graphics/baked_fonts.h"
#include "host/graphics/baked_pictures.h"

namespace {

constexpr int kPixelBytes = sizeof(std::uint32_t);
// The share of the view beyond which the base is drawn whole: each box draws again all that lies
// under it, and the base is then copied out, where drawing it whole costs no copy.
constexpr float kMostRedrawn = 0.6f;
// A veil at least this dark hides enough that what lies beneath may be drawn again only every
// few frames, the veil itself standing still.
constexpr float kDarkVeil = 0.5f;
constexpr std::uint32_t kOpaque = 0xff000000;

sdl::Owned<SDL_Renderer> NewRenderer(SDL_Window& window, std::uint32_t flags) {
  // SDL reads this hint while it makes the renderer, so it is set first.
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  return sdl::Own(SDL_CreateRenderer(&window, -1, flags), "cannot draw on this display");
}

sdl::Subsystem VideoWithoutDisplay() {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // nobody would read the quit event
  return {SDL_INIT_VIDEO, "cannot draw without a display"};
}

SDL_BlendMode ToSdl(Blend blend) {
  if (blend == Blend::Opaque) return SDL_BLENDMODE_NONE;
  return blend == Blend::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

// The pixels that a box in canvas units touches, and one more all round.
#ifdef __EMSCRIPTEN__
constexpr auto kWindowLoading = PageTextures::Loading::WhenFetched;
#else
constexpr auto kWindowLoading = PageTextures::Loading::InBackground;
#endif

// Canvas y points up and pixel y down, so the top left corner is min.x with max.y. Rounding
// outward takes in pixels covered only in part, which would otherwise keep their old colour.
SDL_Rect PixelsTouched(const Viewport& viewport, const Rect& box) {
  const Vec2 from = glm::floor(viewport.ToPixels({box.min.x, box.max.y})) - 1.f;
  const Vec2 to = glm::ceil(viewport.ToPixels({box.max.x, box.min.y})) + 1.f;
  return {static_cast<int>(from.x), static_cast<int>(from.y), static_cast<int>(to.x - from.x),
          static_cast<int>(to.y - from.y)};
}

SDL_Rect Common(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect both{};
  return SDL_IntersectRect(&a, &b, &both) ? both : SDL_Rect{};
}

// Rounds to the nearest pixel instead of outward, so that two boxes with a common edge meet
// without gap or overlap.
SDL_Rect ToPixels(const Viewport& viewport, const Rect& box) {
  const Rect seen = box.Intersection(viewport.view);
  const Pixels from = glm::round(viewport.ToPixels({seen.min.x, seen.max.y}));
  const Pixels to = glm::round(viewport.ToPixels({seen.max.x, seen.min.y}));
  return {from.x, from.y, to.x - from.x, to.y - from.y};
}

}  // namespace

// A renderer needs a window, even when it draws only into a texture.
struct Screen::HiddenWindow {
  // Members are destroyed in reverse order, so the window goes before the video subsystem shuts
  // down.
  sdl::Subsystem video = VideoWithoutDisplay();
  sdl::Owned<SDL_Window> window =
      sdl::Own(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN), "cannot make a hidden window");
};

Screen::Screen(BakedPictures& pictures, BakedFonts& fonts, SDL_Window& window)
    : pictures_(pictures),
      fonts_(fonts),
      renderer_(NewRenderer(window, SDL_RENDERER_PRESENTVSYNC)),
      pages_(*renderer_, pictures.pageFiles(), kWindowLoading) {
  pictures_.Attach(&pages_);
}

Screen::Screen(BakedPictures& pictures, BakedFonts& fonts, Pixels size)
    : pictures_(pictures),
      fonts_(fonts),
      hidden_(std::make_unique<HiddenWindow>()),
      renderer_(NewRenderer(*hidden_->window, SDL_RENDERER_TARGETTEXTURE)),
      pages_(*renderer_, pictures.pageFiles(), PageTextures::Loading::WhenDrawn) {
  // Without a target, size() would give the hidden window's 1 by 1.
  Resize(size);
  pictures_.Attach(&pages_);
}

Screen::~Screen() {
  // The pictures live on after pages_ is gone and must not keep a pointer to it.
  pictures_.Attach(nullptr);
  fonts_.ForgetGlyphs();
}

void Screen::Resize(Pixels size) {
  // base_ keeps its old size until KeepBase compares it at the next Draw.
  if (target_ && size == this->size()) return;
  target_ = NewTexture(*renderer_, size, SDL_TEXTUREACCESS_TARGET);
  if (SDL_SetRenderTarget(renderer_.get(), target_.get()) != 0) sdl::Fail("cannot draw in memory");
}

Pixels Screen::size() const {
  Pixels size{0};
  // SDL answers for the texture being drawn into, if there is one. While base_ is the target this
  // is the size of base_, which is why KeepBase switches to the output before it measures.
  SDL_GetRendererOutputSize(renderer_.get(), &size.x, &size.y);
  return size;
}

Rect Screen::BeginFrame() {
  viewport_ = Viewport::Fit(size());
  fonts_.BeginFrame(viewport_.Scale().x);
  return viewport_.view;
}

void Screen::Draw(const DrawList& list) {
  UploadGlyphs();
  if (!KeepBase()) return DrawWhole(list);
  const std::span<const DrawList::Print> base = list.prints().first(list.baseShapes());
  const Rect& view = viewport_.view;
  // Compared before last_ takes in this frame, or no change would show.
  const auto change = last_.Since(base, view);
  last_.Keep(base, view);
  // When the last frame updated base_, kept_ and last_ hold the same shapes, so `change` is also
  // the damage and a second comparison is saved. Clearing the flag here leaves it false on each
  // path that does not update base_.
  const bool keptIsLast = std::exchange(keptIsLast_, false);
  if (!KeepAsIs(list, base)) {
    const auto damage = keptIsLast ? change : kept_.Since(base, view);
    if (damage && damage->share <= kMostRedrawn) {
      Target(base_.get());
      for (const Rect& box : damage->boxes) Redraw(list, box);
    } else if ((change && change->share <= kMostRedrawn) || list.veil() >= kDarkVeil) {
      // The kept base is too far off to patch, but either little changed since the last frame or a
      // dark veil lets coming frames reuse it. With a damage of 0.8 and a change of 0.1 the base
      // is drawn whole and kept; with 0.8 and 0.9 under no dark veil, the frame goes straight out.
      Target(base_.get());
      Erase(list);
      for (const DrawList::Batch& batch : list.batches().first(list.baseBatches())) {
        DrawBatch(batch, Whole());
      }
    } else {
      // Too much changes from frame to frame for the kept base to pay for its copy.
      kept_.Forget();
      return DrawWhole(list);
    }
    kept_.Keep(base, view);
    keptIsLast_ = true;
    stillFrames_ = 0;
  }
  Target(target_.get());
  // A clip left behind by an earlier batch would cut the copy.
  SDL_RenderSetClipRect(renderer_.get(), nullptr);
  SDL_RenderCopy(renderer_.get(), base_.get(), nullptr, nullptr);
  for (const DrawList::Batch& batch : list.batches().subspan(list.baseBatches())) {
    DrawBatch(batch, Whole());
  }
  if (std::exchange(missing_, false)) {
    // What is kept lacks a page that has not come yet: the next frame draws the base anew.
    kept_.Forget();
    keptIsLast_ = false;
  }
}

bool Screen::KeepAsIs(const DrawList& list, std::span<const DrawList::Print> base) {
  // Drawing the base sets stillFrames_ to 0. The next three frames may then reuse it, counting 1,
  // 2 and 3; at 3 the sum reaches kStillFrames, 4, and the base is drawn again.
  if (list.veil() < kDarkVeil || stillFrames_ + 1 >= kStillFrames) return false;
  const auto veil = kept_.last();
  // Only the last shape of the base, the veil, is compared; changes beneath it wait.
  if (!veil || veil->hash != base.back().hash) return false;
  ++stillFrames_;
  return true;
}

void Screen::DrawWhole(const DrawList& list) {
  // Needed when the caller comes here directly; after Draw there are no arrivals left to take.
  UploadGlyphs();
  Target(target_.get());
  Erase(list);
  for (const DrawList::Batch& batch : list.batches()) DrawBatch(batch, Whole());
}

bool Screen::KeepBase() {
  if (!SDL_RenderTargetSupported(renderer_.get())) return false;
  if (base_) {
    Pixels kept{0};
    SDL_QueryTexture(base_.get(), nullptr, nullptr, &kept.x, &kept.y);
    if (kept == size()) return true;
  }
  Target(target_.get());  // the size of the output, not of the texture that keeps the base
  base_ = NewTexture(*renderer_, size(), SDL_TEXTUREACCESS_TARGET);
  // Base and output have the same size, so nearest scaling without blending copies each pixel
  // unchanged.
  SDL_SetTextureScaleMode(base_.get(), SDL_ScaleModeNearest);
  SDL_SetTextureBlendMode(base_.get(), SDL_BLENDMODE_NONE);
  kept_.Forget();
  keptIsLast_ = false;
  return true;
}

// A null texture stands for the window, as target_ is unset there.
void Screen::Target(SDL_Texture* texture) {
  if (SDL_GetRenderTarget(renderer_.get()) == texture) return;
  if (SDL_SetRenderTarget(renderer_.get(), texture) != 0) sdl::Fail("cannot draw in memory");
}

SDL_Rect Screen::Whole() {
  const Pixels extent = size();
  return {0, 0, extent.x, extent.y};
}

void Screen::Redraw(const DrawList& list, const Rect& box) {
  const SDL_Rect within =
      Common(PixelsTouched(viewport_, box), ToPixels(viewport_, viewport_.view));
  if (SDL_RectEmpty(&within)) return;
  // The widened pixels, turned back into canvas units: they reach past `box`, and shapes that lie
  // only in that rim have to be drawn again too.
  const Rect reach{viewport_.ToCanvas({within.x, within.y + within.h}),
                   viewport_.ToCanvas({within.x + within.w, within.y})};
  if (!list.backdrop(viewport_.view)) {
    // With no backdrop to paint over them, old pixels would show through shapes that blend, so the
    // area first returns to the black that Erase gives.
    SDL_RenderSetClipRect(renderer_.get(), &within);
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderFillRect(renderer_.get(), &within);
  }
  for (const DrawList::Batch& batch : list.BaseWithin(reach)) DrawBatch(batch, within);
}

void Screen::UploadGlyphs() {
  // Pages come first, because an arrival may lie on a new one.
  while (std::ssize(glyphPages_) < fonts_.atlas().pageCount()) {
    glyphPages_.push_back(
        NewTexture(*renderer_, Pixels{GlyphAtlas::kPageSide}, SDL_TEXTUREACCESS_STATIC));
  }
  std::vector<std::uint32_t> white;
  for (const auto& [place, pixels] : fonts_.atlas().TakeArrivals()) {
    white.clear();
    // White with the coverage as alpha, so that the vertex colour tints the glyph: 128 becomes
    // 0x80ffffff.
    for (const std::uint32_t covered : pixels.values) white.push_back(covered << 24 | 0xffffff);
    const SDL_Rect area{place.corner.x, place.corner.y, pixels.size.x, pixels.size.y};
    SDL_UpdateTexture(Texture(place.page), &area, white.data(), area.w * kPixelBytes);
  }
}

void Screen::Erase(const DrawList& list) {
  const auto backdrop = list.backdrop(viewport_.view);
  if (viewport_.size == size() && backdrop) return;
  SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer_.get());
  if (backdrop) FillBars(*backdrop);
}

// The bars beside a view that is narrower than the window show the frame's backdrop, enlarged to
// cover the whole window and darkened, so that a wide window keeps the scene's colours.
void Screen::FillBars(const DrawList::Backdrop& backdrop) {
  constexpr int kDarkened = 110;  // of 255
  const std::span<const Vertex, 4> corners = backdrop.corners;
  const Rect box{corners[3].position, corners[1].position};
  const Vec2 window = size();
  // The larger ratio fills the window both ways. A box of 16 by 9 in a window of 2000 by 900 gives
  // 125 over 100, so the picture is 1125 high and loses some at top and bottom.
  const float scale = std::max(window.x / box.Size().x, window.y / box.Size().y);
  std::array<Vec2, 4> positions{};
  std::array<SDL_Color, 4> colors{};
  std::array<Vec2, 4> uvs{};
  for (std::size_t i = 0; i < corners.size(); ++i) {
    positions[i] = window / 2.0f + (corners[i].position - box.Centre()) * Vec2{scale, -scale};
    const auto& rgba = corners[i].rgba;
    colors[i] = {static_cast<Uint8>(rgba[0] * kDarkened / 255),
                 static_cast<Uint8>(rgba[1] * kDarkened / 255),
                 static_cast<Uint8>(rgba[2] * kDarkened / 255), SDL_ALPHA_OPAQUE};
    uvs[i] = corners[i].uv;
  }
  constexpr std::array<int, 6> kTwoTriangles{0, 1, 2, 0, 2, 3};
  SDL_Texture* texture = Texture(backdrop.texture);
  if (!texture && backdrop.texture != kNoTexture) {
    missing_ = true;
    return;
  }
  if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  SDL_RenderSetClipRect(renderer_.get(), nullptr);
  SDL_RenderGeometryRaw(renderer_.get(), texture, &positions.front().x, sizeof(Vec2), colors.data(),
                        sizeof(SDL_Color), &uvs.front().x, sizeof(Vec2),
                        static_cast<int>(positions.size()), kTwoTriangles.data(),
                        static_cast<int>(kTwoTriangles.size()), sizeof(int));
}

void Screen::DrawBatch(const DrawList::Batch& batch, const SDL_Rect& within) {
  const SDL_Rect clip = Common(ToPixels(viewport_, batch.state.clip), within);
  // Returning before the texture is looked up keeps a batch that is out of sight from loading its
  // page.
  if (SDL_RectEmpty(&clip)) return;
  SDL_RenderSetClipRect(renderer_.get(), &clip);
  SDL_Texture* texture = Texture(batch.state.texture);
  if (!texture && batch.state.texture != kNoTexture) {
    missing_ = true;  // its page is still on its way
    return;
  }
  if (texture) {
    SDL_SetTextureBlendMode(texture, ToSdl(batch.state.blend));
  } else {
    // Without a texture, SDL takes the blend mode from the renderer's draw state.
    SDL_SetRenderDrawBlendMode(renderer_.get(), ToSdl(batch.state.blend));
  }
  // ToPixels split into an origin and a scale, worked out once for the batch; the -1 turns y
  // downward.
  const Vec2 origin = viewport_.ToPixels({0, 0}), scale = viewport_.Scale() * Vec2{1, -1};
  positions_.clear();
  for (const Vertex& vertex : batch.vertices)
    positions_.push_back(origin + vertex.position * scale);
  // SDL copies the geometry, so the positions can serve the next batch.
  const Vertex& first = batch.vertices.front();
  // Colours and uvs are read in place, stepping by whole vertices, so rgba must have the layout of
  // SDL_Color. The batch needs at least one vertex.
  SDL_RenderGeometryRaw(renderer_.get(), texture, &positions_.front().x, sizeof(Vec2),
                        reinterpret_cast<const SDL_Color*>(first.rgba.data()), sizeof(Vertex),
                        &first.uv.x, sizeof(Vertex), static_cast<int>(batch.vertices.size()),
                        batch.indices.data(), static_cast<int>(batch.indices.size()), sizeof(int));
}

SDL_Texture* Screen::Texture(TextureId id) {
  if (id == kNoTexture) return nullptr;
  // A null from here can mean a page still on its way, so callers check the id against kNoTexture
  // to tell the two apart.
  if (id < GlyphAtlas::kFirstPage) return pages_.Get(id);
  return glyphPages_.at(id - GlyphAtlas::kFirstPage).get();
}

void Screen::Present() {
  if (!target_) return SDL_RenderPresent(renderer_.get());
  // Reading one pixel waits for all of them.
  const SDL_Rect corner{0, 0, 1, 1};
  std::uint32_t pixel = 0;
  SDL_RenderReadPixels(renderer_.get(), &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, kPixelBytes);
}

std::vector<std::uint32_t> Screen::ReadPixels() {
  const Pixels extent = size();
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(extent.x) * extent.y);
  if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                           extent.x * kPixelBytes) != 0) {
    sdl::Fail("cannot read the screen");
  }
  for (std::uint32_t& pixel : pixels) pixel |= kOpaque;
  return pixels;
}

void Screen::SavePng(const std::filesystem::path& file) { SavePng(file, ReadPixels(), size()); }

void Screen::SavePng(const std::filesystem::path& file, std::vector<std::uint32_t> pixels,
                     Pixels extent) {
  const std::string failure = "cannot write " + file.string();
  // The surface borrows the memory of `pixels`, which must last until the file is written. The
  // format ignores the top byte, so no alpha is saved.
  const auto picture =
      sdl::Own(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), extent.x, extent.y, 32,
                                                  extent.x * kPixelBytes, SDL_PIXELFORMAT_RGB888),
               failure);
  if (IMG_SavePNG(picture.get(), file.c_str()) != 0) sdl::Fail(failure);
}
