/*
 * Translates backend operations into paths and JSON bodies for the call queue, and answers back
 * into the game's types. A reader runs while the queue is still checking the answer, so a missing
 * or mistyped field throws there and reaches the caller as a failure. The success callback is run
 * afterwards with the finished value. Both logins also leave a renewal with the queue, which uses
 * it when the service refuses the token.
 */
#include "host/online/service_backend.h"

#include "host/online/whole_number.h"

namespace {

using Json = CallQueue::Json;

// For CallQueue::Call::read: hands `success` what `read` makes of the answer.
template <class Result>
auto Reading(Result (*read)(const Json&), BackendClient::Success<Result> success) {
  // `read` runs now, where the queue catches its exceptions; only the bound call is left for
  // later. It holds the result by value, as the parsed answer is gone by the time it is delivered.
  return [=](const Json& answer) { return std::bind(success, read(answer)); };
}

// The answer must still parse as JSON for the call to succeed, but nothing in it is looked at.
auto Ignoring(BackendClient::Success<> success) {
  return [success = std::move(success)](const Json&) { return success; };
}

std::string ReadPlayerId(const Json& answer) { return answer.at("playerId"); }

// One bad entry throws and so fails the whole list; no partial list is delivered.
std::vector<Statistic> ReadStatistics(const Json& answer) {
  std::vector<Statistic> statistics;
  for (const Json& entry : answer.at("statistics")) {
    statistics.push_back({entry.at("name"), WholeAt<std::int64_t>(entry, "value")});
  }
  return statistics;
}

// As with the statistics, a single unreadable row refuses the board. Position and picture must fit
// an int, while the value may use 64 bits.
BoardRows ReadRows(const Json& answer) {
  BoardRows rows;
  for (const Json& row : answer.at("rows")) {
    rows.push_back({WholeAt<int>(row, "position"), WholeAt<std::int64_t>(row, "value"),
                    row.at("displayName"), row.at("name"), WholeAt<int>(row, "picture"),
                    row.at("mine")});
  }
  return rows;
}

// The value may come as text or as a number, and the game gets text either way: "abc" stays abc
// and 5 becomes "5". A missing field, null, a boolean, an array or an object gives an empty
// string.
std::string ReadMessageValue(const Json& answer) {
  const Json value = answer.value("messageValue", Json());
  if (value.is_string()) return value;
  return value.is_number() ? value.dump() : "";
}

// Serves both as the first login and as the renewal, so the two cannot drift apart.
CallQueue::Login ToRequest(const DeviceLogin& login) {
  return {"/backend/login/device",
          {{"title", login.titleId},
           {"device", login.deviceId},
           {"model", login.deviceModel},
           {"system", login.operatingSystem},
           {"create", login.createAccount}}};
}

Json ToRequest(const BoardQuery& query) {
  return {{"statistic", query.statistic}, {"start", query.start}, {"count", query.count}};
}

}  // namespace

void ServiceBackend::LoginWithSocialToken(const std::string& accessToken, bool createAccount,
                                          Success<std::string> success, Failure failure) {
  // A reset service has forgotten the social token too, but the device leads to the same player.
  queue_.renewal = ToRequest({.titleId = titleId_, .deviceId = device_.DeviceId()});
  // The title is copied into the body here, so SetTitleId has to come before the login. The
  // renewal set above stays in place even if this login fails.
  queue_.Add({"/backend/login/social",
              {{"title", titleId_}, {"accessToken", accessToken}, {"create", createAccount}},
              Reading(ReadPlayerId, std::move(success)),
              std::move(failure),
              /*isLogin=*/true});
}

void ServiceBackend::LoginWithDeviceId(const DeviceLogin& login, Success<std::string> success,
                                       Failure failure) {
  // The queue repeats this very request to renew the token, with the same choice about creating an
  // account. Of a renewal's answer it takes the token alone, so `success` is not called a second
  // time.
  queue_.renewal = ToRequest(login);
  queue_.Add({queue_.renewal->path, queue_.renewal->body, Reading(ReadPlayerId, std::move(success)),
              std::move(failure), /*isLogin=*/true});
}

void ServiceBackend::SetDisplayName(const std::string& name, Success<> success, Failure failure) {
  queue_.Add({"/backend/display-name",
              {{"name", name}},
              Ignoring(std::move(success)),
              std::move(failure)});
}

void ServiceBackend::SubmitStatistics(const Statistic& statistic, Success<> success,
                                      Failure failure) {
  queue_.Add({"/backend/statistics/submit",
              {{"statistic", statistic.name}, {"value", statistic.value}},
              Ignoring(std::move(success)),
              std::move(failure)});
}

void ServiceBackend::FetchPlayerStatistics(Success<std::vector<Statistic>> success,
                                           Failure failure) {
  queue_.Add({"/backend/statistics", Json::object(), Reading(ReadStatistics, std::move(success)),
              std::move(failure)});
}

void ServiceBackend::FetchLeaderboard(const BoardQuery& query, Success<BoardRows> success,
                                      Failure failure) {
  // The friends' board takes the same query and gives the same rows; only the path differs.
  queue_.Add({"/backend/board", ToRequest(query), Reading(ReadRows, std::move(success)),
              std::move(failure)});
}

void ServiceBackend::FetchFriendLeaderboard(const BoardQuery& query, Success<BoardRows> success,
                                            Failure failure) {
  queue_.Add({"/backend/board/friends", ToRequest(query), Reading(ReadRows, std::move(success)),
              std::move(failure)});
}

void ServiceBackend::RunServerFunction(const std::string& function, Success<std::string> success,
                                       Failure failure) {
  queue_.Add({"/backend/function",
              {{"function", function}},
              Reading(ReadMessageValue, std::move(success)),
              std::move(failure)});
}
