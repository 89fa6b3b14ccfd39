/*
 * Puts a fixed delay between the game and a server function. Send queues a request with the frame
 * its answer is due, and Advance later asks the server and fills in the reply object that the
 * caller already holds. The servers built here push each request through an HttpClient and
 * complete it before returning.
 */
#include "lab/world/network.h"

#include "host/system/curl_http.h"
#include "services/local_http.h"

namespace lab {
namespace {

constexpr long kLatency = 6;  // frames

std::shared_ptr<const HttpReply> Forward(const Network::Request& request, HttpClient& http) {
  return request.post ? http.PostJson(request.url, request.body, request.token)
                      : http.Get(request.url);
}

}  // namespace

Network::Server Network::Internet() {
  return [http = std::make_shared<CurlHttp>()](const Request& request) {
    const auto reply = Forward(request, *http);
    http->Finish();
    return *reply;
  };
}

Network::Server Network::Embedded(const Clock& clock, std::uint64_t seed,
                                  const std::filesystem::path& folder) {
  const services::ServiceOptions options{.folder = folder,
                                         .randomBytes = services::SeededRandomBytes(seed)};
  // Shared, because std::function copies its target and all copies must use one service.
  return [service = std::make_shared<services::Service>(clock, options)](const Request& request) {
    services::LocalHttp http(*service);
    const auto reply = Forward(request, http);
    http.Update();
    return *reply;
  };
}

void Network::Advance() {
  ++frame_;
  // The delay is constant, so the queue is in order of due frame and checking its front is enough.
  for (; !pending_.empty() && pending_.front().dueFrame <= frame_; pending_.pop_front()) {
    const HttpReply answer =
        on ? server_(pending_.front().request) : HttpReply{true, 0, "", "the network is off"};
    // Empty if the caller has dropped its reply; the server was asked all the same.
    if (const auto reply = pending_.front().reply.lock()) *reply = answer;
  }
}

std::shared_ptr<const HttpReply> Network::Send(Request request) {
  auto reply = std::make_shared<HttpReply>();
  pending_.push_back({std::move(request), reply, frame_ + kLatency});
  return reply;
}

}  // namespace lab
