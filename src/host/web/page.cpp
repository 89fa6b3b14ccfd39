/*
 * Joins the C++ host to the browser's page. The EM_JS functions run JavaScript, and the functions
 * of the namespace wrap them in C++ types. Text passed in is copied by the JavaScript during the
 * call; text handed back is a malloc'd buffer that the C++ side frees. Frames work the other way:
 * RunFrames registers OneFrame, and the browser then calls it with the same Frames state.
 */
#include "host/web/page.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>

namespace page {
namespace {

// A frame may not move the game on by more than this: a tab that comes back from the background
// resumes where it stopped.
constexpr double kLongestFrame = 250;  // milliseconds

struct Frames {
  std::function<bool(float)> frame;
  std::function<void()> ended;
  // Milliseconds of the page's clock; zero until the first frame has run.
  double last = 0;
};

void OneFrame(void* state) {
  auto& frames = *static_cast<Frames*>(state);
  const double now = emscripten_get_now();
  // The first frame has no predecessor, so it counts as a sixtieth of a second. After five seconds
  // away, the step is cut to 250 ms and `frame` receives 0.25.
  const double elapsed =
      frames.last == 0 ? 1000.0 / 60 : std::min(now - frames.last, kLongestFrame);
  frames.last = now;
  if (frames.frame(static_cast<float>(elapsed / 1000))) return;
  // Cancelled before `ended` runs, so `frame` is not called again after it has answered false.
  emscripten_cancel_main_loop();
  std::exchange(frames.ended, nullptr)();
}

EM_JS(int, TakeBacks, (), {
  var presses = Module.zevorBackPresses || 0;
  Module.zevorBackPresses = 0;
  return presses;
});

EM_JS(void, LeavePage, (), { Module.zevorLeave(); });

EM_JS(char*, ReadAddressValue, (const char* name), {
  var value = new URLSearchParams(window.location.search).get(UTF8ToString(name)) || "";
  var size = lengthBytesUTF8(value) + 1;
  var copy = _malloc(size);
  stringToUTF8(value, copy, size);
  return copy;
});

EM_JS(void, OpenHtml, (const char* html), {
  var page = new Blob([UTF8ToString(html)], {
    type:
      "text/html"
  });
  window.open(URL.createObjectURL(page), "_blank", "noopener");
});

EM_JS(int, IsOnline, (), { return navigator.onLine ? 1 : 0; });

EM_JS(void, ShowFailureText, (const char* text), { Module.zevorFailed(UTF8ToString(text)); });

}  // namespace

// Returns at once, with the loop still to run, so the callbacks must not refer to locals of the
// caller that go away when it returns.
void RunFrames(std::function<bool(float)> frame, std::function<void()> ended) {
  // The loop lasts as long as the page.
  auto* frames = new Frames{std::move(frame), std::move(ended)};
  emscripten_set_main_loop_arg(OneFrame, frames, 0, false);
}

int TakeBackPresses() { return TakeBacks(); }

void Leave() { LeavePage(); }

std::string AddressValue(const std::string& name) {
  char* value = ReadAddressValue(name.c_str());
  std::string copy{value};
  std::free(value);
  return copy;
}

void OpenPage(const std::string& html) { OpenHtml(html.c_str()); }

bool Online() { return IsOnline() != 0; }

void ShowFailure(const std::string& text) { ShowFailureText(text.c_str()); }

}  // namespace page
