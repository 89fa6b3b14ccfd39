#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

struct BackendError {
  std::string message;
  std::map<std::string, std::vector<std::string>> details;

  // The message, then a line for each entry of the details.
  std::string Report() const;
};

struct DeviceLogin {
  std::string titleId, deviceModel, operatingSystem, deviceId;
  bool createAccount = true;
};

struct Statistic {
  std::string name;
  std::int64_t value = 0;
};

struct BoardQuery {
  std::string statistic;
  int count = 0;
  int start = 0;  // 0 is the top
};

struct BoardRow {
  int position = 0;  // 0 is the top
  std::int64_t value = 0;
  std::string displayName;  // the player's social user id; empty for a guest
  // What a viewer without a social login is shown of the player.
  std::string name;
  int picture = 0;
  bool mine = false;
};
using BoardRows = std::vector<BoardRow>;

// The game backend. No call blocks, and calls take effect in the order in which they were made.
// Each ends in exactly one of its two callbacks, on the main thread and between frames.
class BackendClient {
 public:
  template <class... Result>
  using Success = std::function<void(const Result&...)>;
  using Failure = std::function<void(const BackendError&)>;

  virtual ~BackendClient() = default;

  // For the logins with a social token.
  virtual void SetTitleId(const std::string& titleId) = 0;
  // Both yield the player's identifier.
  virtual void LoginWithSocialToken(const std::string& accessToken, bool createAccount,
                                    Success<std::string> success, Failure failure) = 0;
  virtual void LoginWithDeviceId(const DeviceLogin& login, Success<std::string> success,
                                 Failure failure) = 0;

  virtual void SetDisplayName(const std::string& name, Success<> success, Failure failure) = 0;
  virtual void SubmitStatistics(const Statistic& statistic, Success<> success, Failure failure) = 0;
  virtual void FetchPlayerStatistics(Success<std::vector<Statistic>> success, Failure failure) = 0;
  virtual void FetchLeaderboard(const BoardQuery& query, Success<BoardRows> success,
                                Failure failure) = 0;
  // The player and the player's social friends.
  virtual void FetchFriendLeaderboard(const BoardQuery& query, Success<BoardRows> success,
                                      Failure failure) = 0;
  // Yields the result's "messageValue" as text; empty when it has none.
  virtual void RunServerFunction(const std::string& function, Success<std::string> success,
                                 Failure failure) = 0;
};
