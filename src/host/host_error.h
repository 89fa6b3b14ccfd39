#pragma once

#include <stdexcept>

// Something about this computer keeps the game from running. The message is one line, for the
// player.
class HostError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
