/*
 * Answers the fixed endpoints from the path, the clock and one number. PlainPage drops the query,
 * then tries the paths in turn and returns at the first that fits; when none does, it throws a
 * NotFound Refusal. The clock is read only after the pages that do not depend on the time.
 */
#include "services/plain_pages.h"

#include <fmt/chrono.h>

#include "services/refusal.h"

namespace services {
namespace {

// The page tells players what the service stores, such as the hash of their device's number, so a
// change to the stored data may need a change of this text.
constexpr std::string_view kPrivacyPage = R"(<!doctype html>
<html lang="en">
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Orvik Zevor: privacy</title>
<style>
  body { max-width: 38em; margin: 3em auto; padding: 0 1em; font: 18px/1.5 sans-serif;
         background: #24082c; color: #f3eaff }
  h1, h2 { color: #ffd34d }
</style>
<h1>Privacy in Orvik Zevor</h1>
<p>The game is played for coins that have no cash value. Nothing in it costs money.
<h2>On your device</h2>
<p>Your coins, progress and settings, the name you log in with, and a random number that identifies
this installation.
<h2>On this service</h2>
<p>A hash of that number, your tournament score, the sum of your wins and, if you log in, the name
you picked. Other players of this service see your name, picture and scores on the leaderboards.
The game also sends your device's model and system when it logs in; they are not kept.
<p>Unless you have pointed the game at someone else's service, the service runs inside the game and
none of this leaves your device.
<h2>Nobody else</h2>
<p>No outside social network, advertiser or tracker is contacted.
</html>
)";

Response Plain(std::string text) { return {200, std::move(text), "text/plain"}; }

// 1 to 24, since the game takes 0 for no answer.
int RewardHour(const std::tm& utc) { return utc.tm_hour == 0 ? 24 : utc.tm_hour; }

bool IsDigits(std::string_view text) {
  // Empty text is not a number, so the bare pictures path is refused instead of getting an empty
  // answer.
  return !text.empty() && text.find_first_not_of("0123456789") == text.npos;
}

}  // namespace

Response PlainPage(std::string_view path, const Clock& clock, int gate) {
  // Without a '?' find gives npos, and substr keeps the whole path.
  path = path.substr(0, path.find('?'));
  if (path == "/ping") return Plain("ok");
  if (path == "/CoupneGate.php") return Plain(std::to_string(gate));
  if (path == "/App-Privacy-PolicyZEvorNew.html") {
    return {200, std::string{kPrivacyPage}, "text/html; charset=utf-8"};
  }
  // A generated picture is nothing but its number: the game draws it.
  if (path.starts_with(kPicturesPath) && IsDigits(path.substr(kPicturesPath.size()))) {
    return Plain(std::string{path.substr(kPicturesPath.size())});
  }
  const std::tm utc = fmt::gmtime(std::chrono::system_clock::to_time_t(clock.UtcNow()));
  if (path == "/TimeService/TimeService.asmx/getUTCTime") {
    return Plain(fmt::format("{:%Y-%m-%dT%H:%M:%S}Z", utc));
  }
  // The part between the two ends is free: "/macros/s/x/exec" fits.
  const bool isWebScript = path.starts_with("/macros/s/") && path.ends_with("/exec");
  if (path == "/testtest.php" || path == "/timer.php" || isWebScript) {
    // At 00:30 UTC the answer is "24", at 13:05 it is "13".
    return Plain(std::to_string(RewardHour(utc)));
  }
  throw Refusal(Status::NotFound, "There is no such page.");
}

}  // namespace services
