#pragma once

#include <string>

#include "platform/http_client.h"

// HTTP through the browser's own fetch, so a remote service must answer with the headers that
// let this page's origin read it.
class PageHttp : public HttpClient {
 public:
  static constexpr std::size_t kLargestBody = 4 << 20;  // bytes
  static constexpr unsigned kTimeout = 10'000;          // milliseconds

  std::shared_ptr<const HttpReply> Get(const std::string& url) override;
  std::shared_ptr<const HttpReply> PostJson(const std::string& url, const std::string& body,
                                            const std::string& token) override;
  // The browser fills in each reply as its answer comes, between frames.
  void Update() {}

 private:
  std::shared_ptr<const HttpReply> Fetch(const char* method, const std::string& url,
                                         const std::string& body, const std::string& token);
};
