/*
 * Builds the headers that let pages of the one configured origin read an answer; the request's
 * origin must equal it exactly, and any mismatch gives an empty list.
 */
#include "services/cross_origin.h"

namespace services {

CrossOrigin::Headers CrossOrigin::For(const std::string& requestOrigin, bool asking) const {
  if (origin_.empty() || requestOrigin != origin_) return {};
  Headers headers{{"Access-Control-Allow-Origin", origin_}, {"Vary", "Origin"}};
  if (asking) {
    headers.insert(headers.end(), {{"Access-Control-Allow-Methods", "GET, POST"},
                                   {"Access-Control-Allow-Headers", "Authorization, Content-Type"},
                                   {"Access-Control-Max-Age", "600"}});
  }
  return headers;
}

}  // namespace services
