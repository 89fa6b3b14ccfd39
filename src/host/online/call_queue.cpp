/*
 * Sends the front call and keeps it in the queue until its outcome is known, so that it is still
 * there to repeat after a new login. A call answered with 401 goes from First through Renewing to
 * Second, and another 401 is then reported as its failure. The callbacks run from Update, not from
 * Add.
 */
#include "host/online/call_queue.h"

#include "platform/engine_log.h"

namespace {

using Json = CallQueue::Json;

constexpr int kNotLoggedIn = 401;
constexpr std::size_t kLongestReason = 200;

Json Parse(const HttpReply& reply) { return Json::parse(reply.text, nullptr, false); }

std::string TextAt(const Json& answer, const char* field) {
  const auto found = answer.find(field);
  return found != answer.end() && found->is_string() ? found->get<std::string>() : "";
}

BackendError RefusalIn(const HttpReply& reply, const std::string& path) {
  // It reaches the log and the screen.
  const std::string reason = Printable(TextAt(Parse(reply), "error"), kLongestReason);
  return {reason.empty() ? reply.error : reason, {{path, {reply.error}}}};
}

}  // namespace

void CallQueue::Add(Call call) {
  calls_.push_back(std::move(call));
  if (!reply_) Send();
}

void CallQueue::Send() {
  const bool renewing = attempt_ == Attempt::Renewing;
  const Call& call = calls_.front();
  const Json& body = renewing ? renewal->body : call.body;
  // Bytes that are not valid UTF-8 are replaced, since dump would otherwise throw on them.
  reply_ = http_.PostJson(settings_.serviceUrl + (renewing ? renewal->path : call.path),
                          body.dump(-1, ' ', false, Json::error_handler_t::replace),
                          renewing || call.isLogin ? "" : token);
}

void CallQueue::Update() {
  if (!reply_ || !reply_->done) return;
  // Both are reset before any callback runs: Add sends only while no reply is pending, and the
  // next call must start at First.
  const auto reply = std::exchange(reply_, nullptr);
  const Attempt attempt = std::exchange(attempt_, Attempt::First);
  if (reply->status == 0) {
    // Those behind it would only wait out the same silence, one after the other.
    FailAll({"The service does not answer.", {{calls_.front().path, {reply->error}}}});
  } else if (attempt == Attempt::Renewing) {
    // An answer without a token leaves it empty; the call is still repeated once, and that outcome
    // is the one reported.
    if (renewal) token = TextAt(Parse(*reply), "token");
    attempt_ = Attempt::Second;
  } else if (attempt == Attempt::First && reply->status == kNotLoggedIn && renewal) {
    attempt_ = Attempt::Renewing;
  } else {
    Finish(*reply);
  }
  if (!reply_ && !calls_.empty()) Send();
}

// The call leaves the queue first because its callbacks may add others. `deliver` runs after a
// login's token is stored and outside the try, so an exception from it does not also report the
// call as failed.
void CallQueue::Finish(const HttpReply& reply) {
  const Call call = std::move(calls_.front());
  calls_.pop_front();
  if (!reply.error.empty()) return call.failure(RefusalIn(reply, call.path));
  std::function<void()> deliver;
  try {
    const Json answer = Json::parse(reply.text);
    deliver = call.read(answer);
    if (call.isLogin) token = answer.at("token").get<std::string>();
  } catch (const Json::exception&) {  // its text quotes the answer, which may hold a token
    return call.failure({"The service's answer is unreadable.", {{call.path, {"garbled"}}}});
  }
  deliver();
}

// Emptying the queue first means that a call added by a failure callback is sent, not failed with
// the rest.
void CallQueue::FailAll(const BackendError& error) {
  for (const Call& call : std::exchange(calls_, {})) call.failure(error);
}
