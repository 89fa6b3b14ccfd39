#pragma once

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

struct SocialResult {
  std::string type;  // which kind of request it answers, for the log
  std::string error;
  bool cancelled = false;
  // Never holds a token. A nested value is under its path: "data/url".
  std::map<std::string, std::string, std::less<>> values;
  std::string rawText = "{}";  // the values as JSON
  std::optional<int> picture;  // the number from which a player's picture is generated

  // Empty when there is no such value.
  std::string Value(std::string_view key) const {
    const auto found = values.find(key);
    return found == values.end() ? "" : found->second;
  }
};

struct SharedLink {
  std::string url, title, description, pictureUrl;

  std::string Text() const { return title + "\n" + description + "\n" + url; }
};

// The social network. No call blocks; each callback runs once, on the main thread and between
// frames.
class SocialClient {
 public:
  using Callback = std::function<void(const SocialResult&)>;

  // A login that is waiting for the player to pick a name. The scenes draw its dialog.
  struct NamePrompt {
    bool checking = false;  // a name has been sent
    std::string refusal;    // why the last one was not taken
  };

  virtual ~SocialClient() = default;

  virtual bool IsInitialized() const = 0;
  virtual void Initialize(std::function<void()> done) = 0;
  virtual void ActivateApp() = 0;

  virtual bool IsLoggedIn() const = 0;
  // Of the open login; empty without one.
  virtual std::string CurrentAccessToken() const = 0;
  virtual std::string CurrentUserId() const = 0;
  // The result holds "user_id". Asks for a name unless the device remembers one.
  virtual void LoginWithReadPermissions(std::span<const std::string_view> permissions,
                                        Callback callback) = 0;
  virtual void LogOut() = 0;

  virtual const std::optional<NamePrompt>& Prompt() const = 0;
  virtual void SubmitName(const std::string& name) = 0;
  virtual void CancelLogin() = 0;

  virtual void GraphGet(const std::string& path, Callback callback) = 0;
  virtual void ShareLink(const SharedLink& link, Callback callback) = 0;
  virtual void SendAppRequest(const std::string& message, Callback callback) = 0;
};
