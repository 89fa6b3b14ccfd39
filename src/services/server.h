#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "services/service.h"

namespace services {

// How much of the service one caller may hold, and for how long.
struct ServerOptions {
  std::string address = "127.0.0.1";
  int port = 0;  // 0 takes a free one
  // Requests from this address carry their caller's in X-Forwarded-For, and it is not capped.
  std::string trustedProxy;
  // Pages of this origin, such as the game in a browser served from elsewhere, may read the
  // answers; empty, only the game itself.
  std::string allowedOrigin;
  int connectionsPerAddress = 32;
  int mostConnections = 512;
  int workers = 4;
  int mostWaiting = 64;  // whole requests waiting for a worker
  // From a connection's first moment to its whole request, and from then to its whole answer.
  std::chrono::milliseconds requestDeadline{5000}, answerDeadline{5000};
};

// Serves a Service over HTTP, on threads of its own, from construction to destruction. One
// thread holds every connection while it comes in and goes out, so that a slow or silent caller
// costs only a socket; the workers see only whole requests.
class Server {
 public:
  // Throws ServiceError when it cannot listen there.
  explicit Server(Service& service, const ServerOptions& options = {});
  ~Server();

  // "http://127.0.0.1:40123"
  const std::string& url() const { return url_; }

 private:
  class Loop;

  std::unique_ptr<Loop> loop_;
  std::string url_;
};

}  // namespace services
