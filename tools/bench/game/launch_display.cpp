#include "game/launch_display.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace bench {
namespace {

constexpr int kStartLimitMs = 10'000;

void Silence() {
  const int null = open("/dev/null", O_WRONLY);
  dup2(null, STDOUT_FILENO);
  dup2(null, STDERR_FILENO);
}

}  // namespace

LaunchDisplay::LaunchDisplay() {
  if (const char* driver = std::getenv("SDL_VIDEODRIVER")) {
    description_ = std::string{"SDL's "} + driver + " driver, as set";
  } else if (const char* display = std::getenv("DISPLAY")) {
    description_ = std::string{"display "} + display;
  } else if (StartServer()) {
    description_ = "an X server in memory, display " + display_;
  } else {
    description_ = "SDL's offscreen driver";
  }
}

LaunchDisplay::~LaunchDisplay() {
  if (server_ == 0) return;
  kill(server_, SIGTERM);
  waitpid(server_, nullptr, 0);
}

// Xvfb writes its display's number to the descriptor it is given once it takes clients.
bool LaunchDisplay::StartServer() {
  int ready[2];
  if (pipe(ready) != 0) return false;
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    close(ready[0]);
    Silence();
    const std::string descriptor = std::to_string(ready[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", descriptor.c_str(), "-screen", "0", "1280x1024x24",
           "-nolisten", "tcp", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(ready[1]);
  std::string number;
  pollfd wait{ready[0], POLLIN, 0};
  for (char c = 0; poll(&wait, 1, kStartLimitMs) > 0 && read(ready[0], &c, 1) == 1 && c != '\n';) {
    number += c;
  }
  close(ready[0]);
  if (number.empty()) {
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    return false;
  }
  server_ = child;
  display_ = ":" + number;
  return true;
}

void LaunchDisplay::Enter() const {
  if (std::getenv("SDL_VIDEODRIVER") != nullptr) return;
  if (!display_.empty()) {
    setenv("DISPLAY", display_.c_str(), 1);
  } else if (std::getenv("DISPLAY") == nullptr) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
  }
}

}  // namespace bench
