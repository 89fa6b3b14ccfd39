#pragma once

#include <sys/types.h>

#include <string>

namespace bench {

// Where launched programs open their windows: the display that is set, else an X server in memory
// of our own, started here and stopped with this, else SDL's offscreen driver. A video driver set
// in the environment is left to decide.
class LaunchDisplay {
 public:
  LaunchDisplay();
  ~LaunchDisplay();
  LaunchDisplay(const LaunchDisplay&) = delete;
  LaunchDisplay& operator=(const LaunchDisplay&) = delete;

  // In a launched program, before it runs.
  void Enter() const;
  const std::string& description() const { return description_; }

 private:
  bool StartServer();

  pid_t server_ = 0;
  std::string display_;  // ours, as ":N"
  std::string description_;
};

}  // namespace bench
