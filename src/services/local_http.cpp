/*
 * Queues each request with a shared reply and answers them in Update: a caller keeps the pointer
 * it was given and finds it filled in after the next Update.
 */
#include "services/local_http.h"

namespace services {
namespace {

std::string PathOf(const std::string& url) {
  const std::size_t scheme = url.find("://");
  const std::size_t path = url.find('/', scheme == url.npos ? 0 : scheme + 3);
  return path == url.npos ? "/" : url.substr(path);
}

HttpReply ToReply(Response response) {
  return {true, response.status, std::move(response.body),
          response.status / 100 == 2 ? "" : "HTTP status " + std::to_string(response.status)};
}

}  // namespace

std::shared_ptr<const HttpReply> LocalHttp::Get(const std::string& url) {
  return pending_.emplace_back(Pending{{"GET", PathOf(url)}}).reply;
}

std::shared_ptr<const HttpReply> LocalHttp::PostJson(const std::string& url,
                                                     const std::string& body,
                                                     const std::string& token) {
  return pending_.emplace_back(Pending{{"POST", PathOf(url), body, token}}).reply;
}

void LocalHttp::Update() {
  for (const Pending& pending : pending_) {
    *pending.reply = service ? ToReply(service->Handle(pending.request))
                             : HttpReply{.done = true, .error = "The service does not answer"};
  }
  pending_.clear();
}

}  // namespace services
