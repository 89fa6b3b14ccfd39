#pragma once

#include <chrono>
#include <cstddef>
#include <vector>

#include "platform/http_client.h"

// HTTP and HTTPS, and nothing else. Certificates are checked and redirections are not followed.
class CurlHttp : public HttpClient {
 public:
  static constexpr std::size_t kLargestBody = 4 << 20;  // bytes

  explicit CurlHttp(std::chrono::milliseconds timeout = std::chrono::seconds{10});
  ~CurlHttp() override;

  std::shared_ptr<const HttpReply> Get(const std::string& url) override;
  std::shared_ptr<const HttpReply> PostJson(const std::string& url, const std::string& body,
                                            const std::string& token) override;

  // Call between frames: moves every request on, and fills in the replies of those that end.
  void Update();
  // Blocks until every request has ended.
  void Finish();

 private:
  class Transfer;

  std::shared_ptr<const HttpReply> Start(std::unique_ptr<Transfer> transfer);

  std::chrono::milliseconds timeout_;
  void* multi_;
  std::vector<std::unique_ptr<Transfer>> transfers_;
};
