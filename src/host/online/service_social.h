#pragma once

#include "host/online/call_queue.h"
#include "platform/device_services.h"
#include "platform/preference_store.h"
#include "platform/social_client.h"

// The social network on our own service. The device identifier is the key to the account, so all
// that is remembered between launches is the name. The network has no feed or inbox: links and
// invitations go to the device's share sheet.
class ServiceSocial : public SocialClient {
 public:
  ServiceSocial(HttpClient& http, const Settings& settings, DeviceServices& device,
                PreferenceStore& store)
      : queue_(http, settings), settings_(settings), device_(device), store_(store) {}

  void Update();

  bool IsInitialized() const override { return initialized_; }
  void Initialize(std::function<void()> done) override;
  void ActivateApp() override {}  // the service keeps no record of launches

  bool IsLoggedIn() const override { return !userId_.empty(); }
  std::string CurrentAccessToken() const override { return IsLoggedIn() ? queue_.token : ""; }
  std::string CurrentUserId() const override { return userId_; }
  void LoginWithReadPermissions(std::span<const std::string_view> permissions,
                                Callback callback) override;
  void LogOut() override;

  const std::optional<NamePrompt>& Prompt() const override { return prompt_; }
  void SubmitName(const std::string& name) override;
  void CancelLogin() override;

  void GraphGet(const std::string& path, Callback callback) override;
  void ShareLink(const SharedLink& link, Callback callback) override;
  void SendAppRequest(const std::string& message, Callback callback) override;

 private:
  void LogInAs(const std::string& name);
  void EndLogin(const SocialResult& result);
  void AnswerLater(Callback callback, SocialResult result);

  CallQueue queue_;
  const Settings& settings_;
  DeviceServices& device_;
  PreferenceStore& store_;
  bool initialized_ = false;
  std::string userId_;
  std::optional<NamePrompt> prompt_;
  std::vector<Callback> awaitingLogin_;
  int loginAttempt_ = 0;  // the answer to an earlier one, since cancelled, is ignored
  std::vector<std::function<void()>> due_;
};
