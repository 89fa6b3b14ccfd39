#pragma once

#include <deque>
#include <functional>
#include <nlohmann/json.hpp>

#include "platform/backend_client.h"
#include "platform/http_client.h"
#include "platform/settings.h"

// JSON calls to the service, one at a time so that they take effect in order. When the service no
// longer knows the token, because it was reset, the queue logs in again and repeats the call.
class CallQueue {
 public:
  using Json = nlohmann::json;

  struct Call {
    std::string path;
    Json body;
    // Takes the answer apart and returns what is to be done with it. It throws when the answer is
    // not of the expected shape, which fails the call.
    std::function<std::function<void()>(const Json&)> read;
    std::function<void(const BackendError&)> failure;
    bool isLogin = false;  // its answer holds the token for the calls that follow
  };
  struct Login {
    std::string path;
    Json body;
  };

  CallQueue(HttpClient& http, const Settings& settings) : http_(http), settings_(settings) {}

  void Add(Call call);
  // Call between frames, after the HTTP client's own update.
  void Update();

  std::string token;
  std::optional<Login> renewal;  // how to get a new token

 private:
  enum class Attempt { First, Renewing, Second };

  void Send();
  void Finish(const HttpReply& reply);
  void FailAll(const BackendError& error);

  HttpClient& http_;
  const Settings& settings_;
  std::deque<Call> calls_;  // the first is under way while there is a reply to wait for
  std::shared_ptr<const HttpReply> reply_;
  Attempt attempt_ = Attempt::First;
};
