#include "lab/world/network.h"

#include "host/system/curl_http.h"

namespace lab {

constexpr long kLatency = 6;  // frames

Network::Server Network::Internet() {
  return [http = std::make_shared<CurlHttp>()](const Request& request) {
    const auto reply = request.post ? http->PostJson(request.url, request.body, request.token)
                                    : http->Get(request.url);
    http->Finish();
    return *reply;
  };
}

void Network::Advance() {
  ++frame_;
  for (; !pending_.empty() && pending_.front().dueFrame <= frame_; pending_.pop_front()) {
    const HttpReply answer =
        on ? server_(pending_.front().request) : HttpReply{true, 0, "", "the network is off"};
    if (const auto reply = pending_.front().reply.lock()) *reply = answer;
  }
}

std::shared_ptr<const HttpReply> Network::Send(Request request) {
  auto reply = std::make_shared<HttpReply>();
  pending_.push_back({std::move(request), reply, frame_ + kLatency});
  return reply;
}

}  // namespace lab
