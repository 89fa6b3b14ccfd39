/*
 * Asks the service for UTC and keeps the device clock's distance from it, measured anew at each
 * focus gain. isInitialized is cleared when focus is lost and set again once a measurement has
 * ended, successful or not.
 */
#include "shell/system/ez_time.h"

#include "core/kept.h"
#include "shell/rewards/round_trip_date.h"
#include "shell/system/web.h"

StepSequence EZ_Time::GetServerTime(Game& game) {
  EngineLog& log = game.platform().log;
  log.Info("Getting server time..");
  isReady = false;
  std::string answer;
  co_await web::Fetch(game, web::kUtcTime, answer);
  const std::optional<Clock::UtcTime> told = ParseRoundTrip(answer);
  noInternet = !told;
  if (noInternet) {
    log.Info("!link.isDone..");
    co_await Seconds{timeout};
    log.Info("it's taking too long. i am giving up..");
  } else {
    log.Info("Successfully updated user data FOOOOOOOOOOOOOOOOOOOOOOOOOOORRRTREEEEEEE" +
             Printable(answer));
  }
  const Clock::LocalTime now = game.platform().clock.LocalNow();
  // A local time of 15:00 against a told 12:00 gives a difference of 3 hours, time zone included.
  // Without an answer both sides are the same reading, so the difference is 0.
  myDateTime = told ? Clock::LocalTime{told->time_since_epoch()} : now;
  LocalTimeMinusServerTime = now - myDateTime;
  // Set last, so whoever waits for it finds both values written.
  isReady = true;
}

void EZ_TimeInitialize::OnWake() { KeepInPlaceOfOlder(*this); }

void EZ_TimeInitialize::OnFocus(bool focused) {
  if (focused) {
    log().Warning("EZ_TimeInitialize Gain focus");
    Restart(&EZ_TimeInitialize::Init);
  } else {
    isInitialized = false;
  }
}

StepSequence EZ_TimeInitialize::Init() {
  co_await game().Shared<EZ_Time>().GetServerTime(game());
  log().Info("EZ_Time.GetServerTime completed.");
  isInitialized = true;
}
