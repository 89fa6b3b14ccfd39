#pragma once

#include <stdexcept>
#include <string>

namespace services {

enum class Status {
  Malformed = 400,
  NotLoggedIn = 401,
  Forbidden = 403,
  NotFound = 404,
  WrongMethod = 405,
  Taken = 409,
  TooLarge = 413,
  TooMany = 429,
  Broken = 500,
  Unavailable = 503,
  Full = 507,
};

// Ends a request. The reason goes to the caller, so it repeats nothing that the caller sent.
class Refusal : public std::runtime_error {
 public:
  Refusal(Status code, const std::string& reason) : std::runtime_error(reason), status(code) {}
  Status status;
};

}  // namespace services
