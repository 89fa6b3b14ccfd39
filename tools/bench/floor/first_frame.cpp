// Loaded into a program with LD_PRELOAD, this notes when its first frame has been presented: the
// time of CLOCK_MONOTONIC, in nanoseconds, is written to the file that ZEVOR_FIRST_FRAME_FILE
// names. The clock is the whole machine's, so the program that launched it can subtract its own
// reading from before the launch.

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <ctime>
#include <string>

struct SDL_Renderer;

namespace {

using Present = void (*)(SDL_Renderer*);

void NoteFirstFrame() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  const char* file = std::getenv("ZEVOR_FIRST_FRAME_FILE");
  if (file == nullptr) return;
  const std::string stamp = std::to_string(now.tv_sec * 1'000'000'000LL + now.tv_nsec) + "\n";
  // Written whole under a temporary name, so that a reader never sees half of it.
  const std::string partial = std::string{file} + ".part";
  const int descriptor = open(partial.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (descriptor < 0) return;
  const bool written = write(descriptor, stamp.data(), stamp.size()) == std::ssize(stamp);
  close(descriptor);
  if (written) rename(partial.c_str(), file);
}

}  // namespace

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
  static const auto real = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
  static std::atomic_bool noted{false};
  real(renderer);
  if (!noted.exchange(true)) NoteFirstFrame();
}
