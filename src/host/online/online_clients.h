#pragma once

#include <memory>

#include "platform/platform.h"

class ServiceBackend;
class ServiceSocial;

// The two clients of our service, for one launch of the game.
class OnlineClients {
 public:
  // Sets the platform's `backend` and `social`, so make it before the Game.
  explicit OnlineClients(Platform& platform);
  ~OnlineClients();

  // Call between frames, after the HTTP client's own update: delivers the answers that have come.
  void Update();

 private:
  std::unique_ptr<ServiceBackend> backend_;
  std::unique_ptr<ServiceSocial> social_;
};
