/*
 * Runs the login dialogue and answers graph and sharing requests. A login starts from the
 * remembered name or from a prompt, and all callbacks that asked meanwhile wait for its one
 * outcome. Results known at once go through `due_`, so a caller is not called back from inside its
 * own request; answers from the service come through the queue. Update drives both.
 */
#include "host/online/service_social.h"

#include <algorithm>

#include "host/online/whole_number.h"
#include "platform/ranges.h"

namespace {

using Json = CallQueue::Json;

constexpr Key<std::string> kSocialName{"SocialName"};

// Nested text is listed under its path without the leading slash: {"data": {"url": "x"}} gives
// values["data/url"] = "x". Values that are not strings appear in `rawText` alone.
SocialResult ToResult(std::string type, const Json& values) {
  SocialResult result{.type = std::move(type), .rawText = values.dump()};
  const Json flat = values.flatten();
  for (const auto& entry : flat.items()) {
    if (entry.value().is_string()) result.values[entry.key().substr(1)] = entry.value();
  }
  return result;
}

// A path on the service itself. The game fetches it from the service's address followed by it, so
// anything else could send it elsewhere: "@host/x" would make the service's host a user name.
bool IsOwnPath(std::string_view path) {
  // The list of characters also shuts out '@', ':', '?' and '%'. So "/faces/3.png" passes, while
  // "/a?b", "//a" and an empty path do not.
  return path.starts_with('/') && !path.starts_with("//") && rng::all_of(path, [](char c) {
           return std::isalnum(static_cast<unsigned char>(c)) ||
                  std::string_view{"/-._~"}.find(c) != std::string_view::npos;
         });
}

// Only the expected fields, so that nothing else a service sends can reach a log.
SocialResult ReadGraph(const Json& answer, const std::string& serviceUrl) {
  // A picture number is taken before an address, and an answer with neither must hold both an id
  // and a name as text. Anything else throws, which the queue turns into a failure.
  if (answer.contains("picture"))
    return {.type = "GraphResult", .picture = WholeAt<int>(answer, "picture")};
  if (answer.contains("data")) {
    const std::string path = answer.at("data").at("url");
    if (!IsOwnPath(path)) {
      return {.type = "GraphResult", .error = "The picture's address is not one of the service's."};
    }
    return ToResult("GraphResult", {{"data", {{"url", serviceUrl + path}}}});
  }
  return ToResult("GraphResult", {{"id", answer.at("id").get<std::string>()},
                                  {"name", answer.at("name").get<std::string>()}});
}

}  // namespace

void ServiceSocial::Update() {
  // The queue goes first, so a login that ends in this update is also delivered in it.
  queue_.Update();
  if (due_.empty()) return;
  // The list is taken out before it is run, because a step may add to it; what it adds waits for
  // the next update.
  for (const auto& step : std::exchange(due_, {})) step();
}

void ServiceSocial::AnswerLater(Callback callback, SocialResult result) {
  due_.emplace_back(
      [callback = std::move(callback), result = std::move(result)] { callback(result); });
}

void ServiceSocial::Initialize(std::function<void()> done) {
  // Set at once, although `done` is only called from the next Update.
  initialized_ = true;
  due_.push_back(std::move(done));
}

// The service has no permissions to grant: an account shows its name and picture, and no more.
void ServiceSocial::LoginWithReadPermissions(std::span<const std::string_view>, Callback callback) {
  awaitingLogin_.push_back(std::move(callback));
  // A login is already under way for the first caller, and its outcome will answer this one too.
  if (awaitingLogin_.size() > 1) return;
  const std::string remembered = store_.Get(kSocialName);
  if (remembered.empty()) {
    prompt_.emplace();
  } else {
    // No prompt is shown for a remembered name unless the service refuses it; `refused` then opens
    // one.
    LogInAs(remembered);
  }
}

void ServiceSocial::SubmitName(const std::string& name) {
  // Ignored while a name is being checked, so that a second press does not send a second login.
  if (!prompt_ || prompt_->checking) return;
  prompt_ = NamePrompt{.checking = true};
  LogInAs(name);
}

void ServiceSocial::LogInAs(const std::string& name) {
  const CallQueue::Login login{"/social/login", {{"device", device_.DeviceId()}, {"name", name}}};
  // Tells a late answer from a current one. If attempt 1 is cancelled, the counter moves to 2, and
  // the answer to 1 no longer matches and changes nothing here.
  const int attempt = ++loginAttempt_;
  const auto read = [=, this](const Json& answer) {
    // The id is read before delivery, so an answer without one counts as a refusal. The name and
    // the renewal are stored only once the login has succeeded.
    return [=, this, userId = answer.at("user_id").get<std::string>()] {
      if (attempt != loginAttempt_) return;
      userId_ = userId;
      queue_.renewal = login;
      store_.Set(kSocialName, name);
      EndLogin(ToResult("LoginResult", {{"user_id", userId}}));
    };
  };
  // The player may try another name, try again or give up.
  const auto refused = [=, this](const BackendError& error) {
    // The waiting callbacks are not answered yet; they stay until a login succeeds or is
    // cancelled.
    if (attempt == loginAttempt_) prompt_ = {.refusal = error.message};
  };
  queue_.Add({login.path, login.body, read, refused, /*isLogin=*/true});
}

void ServiceSocial::CancelLogin() {
  // The call itself stays in the queue; raising the counter is what makes its answer void.
  ++loginAttempt_;
  EndLogin({.type = "LoginResult", .cancelled = true});
}

void ServiceSocial::EndLogin(const SocialResult& result) {
  prompt_.reset();
  for (Callback& callback : std::exchange(awaitingLogin_, {})) {
    AnswerLater(std::move(callback), result);
  }
}

void ServiceSocial::LogOut() {
  if (!IsLoggedIn()) return;
  userId_.clear();
  store_.Delete(kSocialName);
  // Without a renewal, a logout refused with 401 does not log the player in again. The player
  // counts as logged out at once, whatever the service answers.
  queue_.renewal.reset();
  queue_.Add({"/social/logout", Json::object(), [](const Json&) { return [] {}; },
              [](const BackendError&) {}});
}

void ServiceSocial::GraphGet(const std::string& path, Callback callback) {
  if (!IsLoggedIn()) {
    return AnswerLater(std::move(callback), {.type = "GraphResult", .error = "Not logged in."});
  }
  const auto read = [=, this](const Json& answer) {
    // ReadGraph runs while the queue still catches exceptions, so an unreadable answer reaches
    // `callback` through `failed`.
    return std::bind(callback, ReadGraph(answer, settings_.serviceUrl));
  };
  const auto failed = [=](const BackendError& error) {
    callback({.type = "GraphResult", .error = error.message});
  };
  queue_.Add({"/social/graph", {{"path", path}}, read, failed});
}

void ServiceSocial::ShareLink(const SharedLink& link, Callback callback) {
  device_.ShareText(link.title, link.Text());
  // Reports that the text was handed to the device, not that the player went on to share it.
  AnswerLater(std::move(callback), {.type = "ShareResult"});
}

void ServiceSocial::SendAppRequest(const std::string& message, Callback callback) {
  device_.ShareText(message, message);
  AnswerLater(std::move(callback), ToResult("AppRequestResult", {{"request", message}}));
}
