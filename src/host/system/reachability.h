#pragma once

#include <string>
#include <utility>

#include "platform/http_client.h"

// Asks the service now and then whether it is there. Hopeful until the first request has failed;
// after an answer it takes two failures in a row, so one lost request interrupts nobody's game.
class Reachability {
 public:
  Reachability(HttpGetClient& http, const std::string& serviceUrl)
      : http_(http), url_(serviceUrl + "/ping") {}

  bool reachable() const { return patience_ > 0; }

  void Update(float seconds) {
    constexpr float kPeriod = 5, kPeriodInDoubt = 1;
    constexpr int kPatience = 2;
    if (!reply_) {
      wait_ -= seconds;
      if (wait_ <= 0) reply_ = http_.Get(url_);
    } else if (reply_->done) {
      const bool answered = std::exchange(reply_, nullptr)->error.empty();
      patience_ = answered ? kPatience : std::max(0, patience_ - 1);
      wait_ = answered ? kPeriod : kPeriodInDoubt;
    }
  }

 private:
  HttpGetClient& http_;
  std::string url_;
  std::shared_ptr<const HttpReply> reply_;
  float wait_ = 0;    // seconds until the next request
  int patience_ = 1;  // failures still needed
};
