/*
 * Feeds good, empty and garbled web answers to the components that ask for them and checks what
 * each makes of the text. Most tests launch a small scene, run some frames, answer the pending
 * request by name and then read the component, the store or the log. The date test calls the
 * parser and formatter directly and needs no game.
 */
#include "core/keys.h"
#include "core/startup_writes.h"
#include "shell/lobby/menu_buttons.h"
#include "shell/rewards/daily_rewards.h"
#include "shell/rewards/round_trip_date.h"
#include "shell/system/ez_time.h"
#include "support/test_game.h"

using WebAnswers = TestGame;

// A panel already up is taken down by an answer of the installed version, and only by that.
TEST_F(WebAnswers, OnlyAReadableOtherVersionOffersAnUpdate) {
  // The cases below treat 112 as the installed version, so they have to be changed together with
  // startup::kAppVersion.
  store.Set(keys::kAppVersionID, startup::kAppVersion);
  struct Case {
    std::string answer;
    // offered is the panel's state at the end, not a change of it: a panel already up stays up
    // after an empty answer and comes down after 112.
    bool shownBefore, offered;
  };
  const std::vector<Case> cases{{"112", false, false},    {"113", false, true},
                                {"<html>", false, false}, {"", false, false},
                                {"112", true, false},     {"", true, true}};
  for (const auto& [answer, shownBefore, offered] : cases) {
    Ref<Object> panel;
    Launch([&](Ref<Object> root) {
      panel = root->AddChild("Version");
      panel->SetShown(shownBefore);
      root->Add<MenuButtons>()->VersionUpdatePanel = panel;
    });
    Frames(2);
    http.Answer("CoupneGate", answer);
    Wait(2);
    EXPECT_EQ(panel->shown(), offered) << answer << " " << shownBefore;
  }
}

TEST_F(WebAnswers, TheDailyRewardNeedsAnHourAndSurvivesADamagedDate) {
  store.Set(keys::kDebugTimePro, 0);
  store.Set(keys::kLastRewardTimePro, "yesterday");
  // A map is walked in key order, so the empty hour comes first, and the test relies on that. Its
  // claim pays nothing and leaves the reward for the second round, where the hour 9 brings 2
  // chips.
  const std::map<std::string, int> chipsAfter{{"", 0}, {"9", 2}};
  for (const auto& [hour, chips] : chipsAfter) {
    Ref<Pellwick::DailyRewardsMain> daily;
    Launch([&](Ref<Object> root) {
      daily = root->Add<Pellwick::DailyRewardsMain>();
      daily->rewards = {{"coins", 1'000, ""}};
    });
    Frames(2);
    http.Answer("testtest", hour);
    Frames(2);
    EXPECT_EQ(daily->availableReward, 1);
    daily->ClaimPrize();
    EXPECT_EQ(store.Get(keys::kChipsWhl), chips);
  }
}

TEST_F(WebAnswers, AGarbledTimeCountsAsAFailedRequest) {
  clock.offset = std::chrono::hours{2};
  Launch([](Ref<Object> root) { root->AddChild("Time")->Add<EZ_TimeInitialize>(); });
  const EZ_Time& time = game->Shared<EZ_Time>();
  http.Answer("getUTCTime", "2026-03-02T09:00:00Z");
  Frames(2);
  // The local clock is two hours ahead of the answered UTC time, hence 120 minutes. Rounding
  // absorbs the little time that the frames take.
  EXPECT_EQ(std::chrono::round<std::chrono::minutes>(time.LocalTimeMinusServerTime).count(), 120);

  // Losing and regaining focus makes the component ask again.
  game->SetFocused(false);
  game->SetFocused(true);
  http.Answer("getUTCTime", "<html>");
  Wait(5.1);
  EXPECT_TRUE(time.isReady && time.noInternet);
  // The 120 minutes from the earlier good answer are dropped as well, not kept as a last known
  // value.
  EXPECT_EQ(time.LocalTimeMinusServerTime.count(), 0);
}

TEST(RoundTripDate, KeepsTheInstantInEveryZone) {
  const std::string text = "2019-06-25T22:24:38.5400580+05:30";
  const Clock::UtcTime time = ParseRoundTrip(text).value();
  EXPECT_EQ(RoundTripText(time, std::chrono::minutes{330}), text);
  // The same instant written for -03:30: 22:24:38 at +05:30 is 16:54:38 UTC, or 13:24:38 there.
  // The text differs, so the parsed times are compared.
  EXPECT_EQ(ParseRoundTrip(RoundTripText(time, std::chrono::minutes{-210})), time);
  // The pattern fits, but February has no 30th day.
  EXPECT_FALSE(ParseRoundTrip("2019-02-30T22:24:38.5400580+05:30"));
}

// An answer could otherwise end the log's line and write a line of its own, or steer a terminal.
TEST_F(WebAnswers, AnAnswerReachesTheLogPrintable) {
  Launch([&](Ref<Object> root) { root->Add<Pellwick::DailyRewardsMain>(); });
  Frames(2);
  http.Answer("testtest", "9\r\nerror: forged\x1b[2J\xc2\x9b");
  Frames(2);
  // A raw string, so the backslashes are expected in the log as characters. The last two bytes
  // form one control character in UTF-8 and are written out byte by byte.
  EXPECT_TRUE(log.Has(R"(Time on the server is now: 9\x0d\x0aerror: forged\x1b[2J\xc2\x9b)"));
  EXPECT_FALSE(std::ranges::any_of(log.lines, [](const std::string& line) {
    // Where char is signed, bytes from 0x80 up are negative and fall under the first comparison
    // too, so there the test demands plain ASCII.
    return std::ranges::any_of(line, [](char c) { return c < 0x20 || c == 0x7f; });
  }));
}
