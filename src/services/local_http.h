#pragma once

#include <vector>

#include "platform/http_client.h"
#include "services/service.h"

namespace services {

// Carries a game's requests to a Service in the same process, without sockets or threads, so that
// a run repeats exactly. The host in an address is ignored.
class LocalHttp : public HttpClient {
 public:
  explicit LocalHttp(Service& answering) : service(&answering) {}

  Service* service;  // while null, no request gets an answer

  std::shared_ptr<const HttpReply> Get(const std::string& url) override;
  std::shared_ptr<const HttpReply> PostJson(const std::string& url, const std::string& body,
                                            const std::string& token) override;
  // Call between frames: ends every request made since the last call.
  void Update();

 private:
  struct Pending {
    Request request;
    std::shared_ptr<HttpReply> reply = std::make_shared<HttpReply>();
  };
  std::vector<Pending> pending_;
};

}  // namespace services
