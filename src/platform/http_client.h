#pragma once

#include <memory>
#include <string>

// Filled in on the main thread, between frames. Every request ends, if only by timing out.
struct HttpReply {
  bool done = false;
  int status = 0;     // 0 when no answer came
  std::string text;   // the body, of a refusal too
  std::string error;  // empty exactly when the status is 2xx
};

// Never blocks. Dropping the reply abandons the request.
class HttpGetClient {
 public:
  virtual ~HttpGetClient() = default;
  virtual std::shared_ptr<const HttpReply> Get(const std::string& url) = 0;
};

class HttpClient : public HttpGetClient {
 public:
  // `token`, when not empty, is sent as a bearer token.
  virtual std::shared_ptr<const HttpReply> PostJson(const std::string& url, const std::string& body,
                                                    const std::string& token) = 0;
};
