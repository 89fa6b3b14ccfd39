#pragma once

#include <memory>
#include <string>
#include <thread>

#include "services/service.h"

namespace services {

// Serves a Service over HTTP, on threads of its own, from construction to destruction.
class Server {
 public:
  // Port 0 takes a free one. Throws ServiceError when it cannot listen there.
  explicit Server(Service& service, const std::string& address = "127.0.0.1", int port = 0);
  ~Server();

  // "http://127.0.0.1:40123"
  const std::string& url() const { return url_; }

 private:
  class Listener;

  std::unique_ptr<Listener> listener_;
  std::string url_;
  std::thread thread_;
};

}  // namespace services
