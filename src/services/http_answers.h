#pragma once

#include <memory>
#include <string>

#include "services/service.h"

namespace services {

// The HTTP library's reading of one whole request, with the Service's answer, as bytes: no socket
// is involved, so that our own layer in front can hold the connections to its limits.
class HttpAnswers {
 public:
  // The X-Forwarded-For of requests from `trustedProxy`, if not empty, names their caller.
  // Pages of `allowedOrigin`, if not empty, may read the answers.
  HttpAnswers(Service& service, std::string trustedProxy, std::string allowedOrigin = "");
  ~HttpAnswers();

  // `request` has passed FrameOf; `peer` is the address it came from. Any number of threads may
  // call it.
  std::string Answer(std::string request, const std::string& peer);

 private:
  class Library;
  std::unique_ptr<Library> library_;
};

}  // namespace services
