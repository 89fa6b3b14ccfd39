/*
 * Puts every operation on one queue, so calls go out one at a time in the order they were made and
 * their callbacks run from Update. The title and the device matter to logins alone; later calls
 * rely on the token that the queue keeps.
 */
#pragma once

#include "host/online/call_queue.h"
#include "platform/device_services.h"

// The backend on our own service.
class ServiceBackend : public BackendClient {
 public:
  // The references are kept, not copied, so the client, settings and device must outlive this
  // object.
  ServiceBackend(HttpClient& http, const Settings& settings, const DeviceServices& device)
      : queue_(http, settings), device_(device) {}

  void Update() { queue_.Update(); }

  // Takes effect from the next login; one already queued keeps the title it was made with.
  void SetTitleId(const std::string& titleId) override { titleId_ = titleId; }
  void LoginWithSocialToken(const std::string& accessToken, bool createAccount,
                            Success<std::string> success, Failure failure) override;
  void LoginWithDeviceId(const DeviceLogin& login, Success<std::string> success,
                         Failure failure) override;
  void SetDisplayName(const std::string& name, Success<> success, Failure failure) override;
  void SubmitStatistics(const Statistic& statistic, Success<> success, Failure failure) override;
  void FetchPlayerStatistics(Success<std::vector<Statistic>> success, Failure failure) override;
  void FetchLeaderboard(const BoardQuery& query, Success<BoardRows> success,
                        Failure failure) override;
  void FetchFriendLeaderboard(const BoardQuery& query, Success<BoardRows> success,
                              Failure failure) override;
  void RunServerFunction(const std::string& function, Success<std::string> success,
                         Failure failure) override;

 private:
  CallQueue queue_;
  const DeviceServices& device_;
  std::string titleId_;
};
