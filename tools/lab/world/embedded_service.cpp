/*
 * Supplies a server that ignores its arguments and answers every request with 404.
 */
#include "lab/world/embedded_service.h"

namespace lab {

Network::Server EmbeddedService(Clock&, std::uint64_t, const std::filesystem::path&) {
  return [](const Network::Request&) { return HttpReply{true, 404, "", "HTTP 404"}; };
}

}  // namespace lab
