#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>

#include "platform/clock.h"
#include "platform/http_client.h"

namespace lab {

// Answers every request a fixed number of frames later, however long the answer really takes, so
// that a run does not depend on the computer's speed.
class Network : public HttpClient {
 public:
  struct Request {
    bool post = false;
    std::string url, body, token;
  };
  using Server = std::function<HttpReply(const Request&)>;

  // Real HTTP; it blocks until the answer is there.
  static Server Internet();
  // The game's own service, called without a socket. With no `folder` its data stay in memory.
  static Server Embedded(const Clock& clock, std::uint64_t seed,
                         const std::filesystem::path& folder);

  explicit Network(Server server) : server_(std::move(server)) {}

  std::shared_ptr<const HttpReply> Get(const std::string& url) override {
    return Send({.url = url});
  }
  std::shared_ptr<const HttpReply> PostJson(const std::string& url, const std::string& body,
                                            const std::string& token) override {
    return Send({true, url, body, token});
  }

  // Call between frames.
  void Advance();
  // Whether anything answers at this address.
  bool Reaches(const std::string& url) const { return on && server_({.url = url}).status != 0; }

  bool on = true;

 private:
  struct Pending {
    Request request;
    std::weak_ptr<HttpReply> reply;
    long dueFrame;
  };

  std::shared_ptr<const HttpReply> Send(Request request);

  Server server_;
  std::deque<Pending> pending_;
  long frame_ = 0;
};

}  // namespace lab
