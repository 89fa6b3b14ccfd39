/*
 * Opens the game's window and translates SDL's events into the game's own. Deliver empties SDL's
 * queue through Handle, which sorts events into closing, pausing, focus and input. Input passes
 * through ToInput, which drops what the game has no use for and turns mouse positions into canvas
 * coordinates. Closing and pausing are also kept in flags that the owner can read between calls.
 */
#include "host/system/window.h"

#include <SDL.h>

#include "engine/game.h"
#include "host/graphics/viewport.h"
#include "host/host_error.h"

#ifdef __EMSCRIPTEN__
#include "host/web/page.h"
#endif

namespace {

using Kind = InputEvent::Kind;

constexpr const char* kNoDisplay = "there is no display to open a window on";
constexpr Pixels kSmallest{270, 480};

sdl::Subsystem StartVideo() {
  // The first finger acts as the mouse, and only the mouse is listened to: a touch counts once.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  // The click that brings the window to the front also counts as a click in the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  return {SDL_INIT_VIDEO, kNoDisplay};
}

// Without a display SDL falls back on a driver that shows nothing; that will do only if asked for.
void RequireDisplay() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  // An empty hint counts as not asked for.
  if ((driver == "offscreen" || driver == "dummy") && !(asked && *asked)) {
    throw HostError{kNoDisplay};
  }
}

Pixels FirstSize() {
  constexpr float kShareOfDesktop = 0.9f;
  SDL_Rect desktop{};
  // Without the desktop's bounds, half the canvas has to do.
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return kCanvas / 2.f;
  const Vec2 room = Vec2{desktop.w, desktop.h} * kShareOfDesktop / kCanvas;
  return glm::max(Pixels{kCanvas * std::min({room.x, room.y, 1.f})}, kSmallest);
}

std::optional<InputEvent> FromKey(const SDL_KeyboardEvent& key) {
  const SDL_Keycode code = key.keysym.sym;
  // Comes before the test for repeats, so that holding Backspace goes on erasing, while the keys
  // below act once for each press.
  if (code == SDLK_BACKSPACE) return InputEvent{Kind::Erase};
  if (key.repeat) return std::nullopt;
  if (code == SDLK_ESCAPE || code == SDLK_AC_BACK) return InputEvent{Kind::Back};
  if (code == SDLK_RETURN || code == SDLK_KP_ENTER) return InputEvent{Kind::Submit};
  return std::nullopt;
}

}  // namespace

Window::Window(const char* title) : video_(StartVideo()) {
  // The driver is known only once `video_` has started, and no window should open on one that
  // shows nothing.
  RequireDisplay();
  const Pixels size = FirstSize();
  // SDL reads this when it creates the window, so it must be set first.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  window_ = sdl::Own(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                      size.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                     "cannot open a window");
  SDL_SetWindowMinimumSize(window_.get(), kSmallest.x, kSmallest.y);
  // SDL may start with text input on; it stays off until the game asks for typing.
  SDL_StopTextInput();
}

void Window::Deliver(Game& game) {
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, game);
#ifdef __EMSCRIPTEN__
  // The page counts presses of its Back button; each becomes an event of its own.
  for (int press = page::TakeBackPresses(); press > 0; --press) game.Post({Kind::Back});
#endif
}

void Window::Handle(const SDL_Event& event, Game& game) {
  switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      closed_ = true;
      return;
    case SDL_APP_WILLENTERBACKGROUND:
      return SetPaused(true, game);
    case SDL_APP_DIDENTERFOREGROUND:
      return SetPaused(false, game);
    case SDL_WINDOWEVENT:
      return HandleWindowEvent(event.window.event, game);
    default:
      // Events that mean nothing to the game come back empty and end here.
      if (auto input = ToInput(event)) game.Post(std::move(*input));
  }
}

void Window::HandleWindowEvent(int kind, Game& game) {
  switch (kind) {
    case SDL_WINDOWEVENT_MINIMIZED:
      return SetPaused(true, game);
    case SDL_WINDOWEVENT_RESTORED:
    // A maximised or newly shown window is visible again too, so these resume like a restored one.
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      return SetPaused(false, game);
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return game.SetFocused(true);
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // Sent while the game still has the focus, because the release of a held button may now go
      // to another window.
      game.Post({Kind::Cancel});
      return game.SetFocused(false);
    default:
      return;
  }
}

void Window::SetPaused(bool paused, Game& game) {
  // Only a change reaches the game. Being minimised and then sent to the background pauses it
  // once, and being shown at the start tells it nothing.
  if (std::exchange(paused_, paused) != paused) game.SetPaused(paused);
}

std::optional<InputEvent> Window::ToInput(const SDL_Event& event) const {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // The other buttons do nothing, neither pressed nor released.
      if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      return InputEvent{event.button.state == SDL_PRESSED ? Kind::Down : Kind::Up,
                        ToCanvas(event.button.x, event.button.y)};
    case SDL_MOUSEMOTION:
      return InputEvent{Kind::Move, ToCanvas(event.motion.x, event.motion.y)};
    case SDL_MOUSEWHEEL:
      // The event carries the pointer's place, and preciseY keeps the fractions of a step that
      // touchpads send.
      return InputEvent{Kind::Scroll, ToCanvas(event.wheel.mouseX, event.wheel.mouseY),
                        event.wheel.preciseY};
    case SDL_TEXTINPUT:
      return InputEvent{.kind = Kind::Text, .text = event.text.text};
    case SDL_KEYDOWN:
      return FromKey(event.key);
    default:
      return std::nullopt;
  }
}

// Events count in the window's points, which on a dense screen are not its pixels.
Vec2 Window::ToCanvas(int x, int y) const {
  Pixels points{0};
  // Asked for at each event, so a resized window needs no bookkeeping.
  SDL_GetWindowSize(window_.get(), &points.x, &points.y);
  // Half a point is added to aim at the middle of the point: 0 becomes 0.5.
  return Viewport::Fit(points).ToCanvas(Vec2{x, y} + 0.5f);
}
