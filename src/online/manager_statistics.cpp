// The statistics, the tournament board's requests and the rank lookup of the main online manager.

#include <fmt/format.h>

#include "core/number_text.h"
#include "engine/engine.h"
#include "online/facebook_and_playfab_manager.h"

// Billions and millions get two decimals and a letter: 2'500'000'000 gives "2.50B" and 1'234'567
// gives "1.23M". Anything up to and including 1'000'000, negative values too, goes through
// AmountText.
std::string ScoreText(long long value) {
  if (value >= 1'000'000'000) return fmt::format("{:.2f}B", static_cast<double>(value) / 1e9);
  if (value > 1'000'000) return fmt::format("{:.2f}M", static_cast<double>(value) / 1e6);
  return AmountText(static_cast<double>(value));
}

void FacebookAndPlayFabManager::UpdateMainLeaderbrdScore(double win) {
  UpdateStatMain("Coins", SaturatedInt(win));
}

void FacebookAndPlayFabManager::GetStatistics() {
  if (!backend()) return;
  backend()->FetchPlayerStatistics(
      Guarded<const std::vector<Statistic>&>(
          [this](auto& statistics) { OnGetStatistics(statistics); }),
      Guarded<const BackendError&>([this](auto& error) { log().Error(error.Report()); }));
}

void FacebookAndPlayFabManager::OnGetStatistics(const std::vector<Statistic>& statistics) {
  log().Info("Received the following Statistics:");
  for (const Statistic& statistic : statistics) {
    // Only "Score" has a label here; the other statistics just reach the log.
    if (statistic.name == "Score") SetText(TournmntTimerTextScoreMy, ScoreText(statistic.value));
    log().Info(fmt::format("Statistic ({}): {}", statistic.name, statistic.value));
  }
}

// The statistic name and both numbers are ignored: the board is "Score" and the page is chosen
// here. Without a login the call ends after a log line, and neither callback runs.
void FacebookAndPlayFabManager::GetLeaderboard(
    const std::string&, bool friendsOnly, int,
    std::function<void(const BoardRows&)> successCallback, int,
    std::function<void()> failureCallback) {
  if (!IsLoggedOnPlayFab || !backend()) {
    Log(EngineLog::Level::Information, "GetFriendLeaderboard => Not logged on PlayFab!");
    return;
  }
  // Around the player's rank while its box is shown, else from the top.
  const bool aroundThePlayer = !friendsOnly && IsShown(tournament.RankBoxChangingGateTwo);
  FetchBoard(
      aroundThePlayer ? BoardQuery{"Score", kRowsAround, MyRankOriginalPass}
                      : BoardQuery{"Score", kBoardRows, 0},
      friendsOnly,
      [=](const BoardRows& got) {
        if (successCallback) successCallback(got);
      },
      std::move(failureCallback));
  // The rows of this second request are thrown away; its answer only starts the rank lookup and
  // the statistics. It is sent without waiting for the page above, and if it fails neither
  // follows.
  const auto thenLookUp =
      Guarded<const BoardRows&>([this](const BoardRows&) { GetLeaderboardCallback(); });
  backend()->FetchLeaderboard({"Score", 2, 0}, thenLookUp, LoggedFailure());
}

void FacebookAndPlayFabManager::GetLeaderboardCallback() {
  StartCloudHelloWorld();
  GetStatistics();
}

void FacebookAndPlayFabManager::StartCloudHelloWorld() {
  if (tournament.LoadingTimerEter != 1 || !IsShown(tournament.FinalENdingGAteLIve) || !backend()) {
    return;
  }
  backend()->RunServerFunction(
      "helloWorld",
      Guarded<const std::string&>([this](const std::string& value) { OnCloudHelloWorld(value); }),
      Guarded<const BackendError&>([this](auto& error) { OnErrorShared(error); }));
}

// An answer without a readable position leaves the rank as it was: it is not first place.
void FacebookAndPlayFabManager::OnCloudHelloWorld(const std::string& messageValue) {
  const std::optional<int> position = ParseInt(messageValue);
  // The largest int is refused because the + 1 below would overflow.
  if (!position || *position < 0 || *position == std::numeric_limits<int>::max()) {
    log().Info("The rank lookup gave no position.");
    return;
  }
  // The position counts from zero. An answer of "4" makes the rank 5 and starts the next page
  // around the player at 2, two rows above; "1" is held at 0 by the max.
  MyRankOriginalPass = std::max(*position - 2, 0);
  _entriesONE = *position + 1;
  SetText(TournmntTimerTextPositionMy, std::to_string(_entriesONE));
  if (tournament.UpdateFuncGate == 2 && IsShown(tournament.FinalENdingGAteLIve)) {
    tournament.BlockRefreshes();
  }
}
