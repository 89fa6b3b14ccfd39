#pragma once

#include <string>
#include <utility>
#include <vector>

namespace services {

// Lets the pages of one origin other than the service's own, such as the game in a browser served
// from elsewhere, read the service's answers: a browser shows a page an answer from another
// origin only when the answer names the page's origin.
class CrossOrigin {
 public:
  using Headers = std::vector<std::pair<std::string, std::string>>;

  // "https://example.org" or "http://localhost:8480"; empty, no other origin is let in.
  explicit CrossOrigin(std::string origin) : origin_(std::move(origin)) {}

  // The headers for an answer to a request from `requestOrigin` (its Origin header, empty when
  // it has none); `asking` for the question that a browser sends before a request of its own.
  Headers For(const std::string& requestOrigin, bool asking) const;

 private:
  std::string origin_;
};

}  // namespace services
