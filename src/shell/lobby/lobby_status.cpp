/*
 * Sets up the lobby's labels and pop-ups on entry, then polls the back key and refreshes the VIP
 * badge in each frame. The day bonuses are judged by the time since a stored first visit, with
 * gates that keep an offer from being repeated. A separate component pays a few coins once its
 * window has been up for a fixed wait.
 */
#include "shell/lobby/lobby_status.h"

#include <fmt/format.h>

#include "core/balance.h"
#include "core/binary_date.h"
#include "core/keys.h"
#include "core/number_text.h"
#include "core/startup_writes.h"
#include "engine/game.h"
#include "platform/device_services.h"
#include "shell/lobby/grant_amounts.h"

void mainmenuScore::OnStart() {
  if (store().Get(keys::kWelcomeBongate).empty()) Show(WelcomeBonPack);
  startup::LobbyFirstRun(game());
  // MachineEntry::Enter compares this key with a machine's minimum, so it is brought level with
  // the balance shown here.
  store().Set(keys::kMainBalance, balance::Stored(game()));
  SetText(pasingMainBalnce, AmountText(balance::Stored(game())));
  SetText(pasingMainLevel, PlainText(store().Get(keys::kMainLevel)));
  OfferDayBonus();
  TellBonusFromLastTime();
}

void mainmenuScore::TellBonusFromLastTime() {
  const double paid = store().Get(keys::kBonusFromLastTime);
  if (paid <= 0) return;
  SetText(bonusFromLastTimeText, "Your bonus from last time: +" + AmountText(paid));
  Show(BonusFromLastTimePack);
}

// Told once: a kill before this tells it again, and the coins are in the balance either way.
void mainmenuScore::CloseBonusFromLastTime() {
  Hide(BonusFromLastTimePack);
  store().Set(keys::kBonusFromLastTime, 0);
}

void mainmenuScore::OfferDayBonus() {
  const Clock::LocalTime now = platform().clock.LocalNow();
  const auto firstVisit = ParseBinaryDate(store().Get(keys::kSysString));
  if (!firstVisit) store().Set(keys::kSysString, BinaryDateText(now));
  // Counts full 24-hour spans, not calendar dates: 47 hours are 1 day, 48 are 2. A missing or
  // unreadable first visit gives 0, and so no offer.
  const auto days = (now - firstVisit.value_or(now)) / std::chrono::days{1};
  const std::string count = std::to_string(days);
  const auto gone = std::chrono::floor<std::chrono::seconds>(now - firstVisit.value_or(now));
  log().Info("oldDate: " + store().Get(keys::kSysString));
  log().Info(fmt::format("Difference: {} s", gone.count()));
  log().Info("Difference: Days Gone " + count);
  if (days == 1 && store().Get(keys::kDayOneBonusGate).empty()) {
    // Both gates are written when the pop-up is shown, not when it is collected. This one allows a
    // single offer; the other holds the day count, so "2" stops a repeat on day 2 but not an offer
    // on day 3.
    store().Set(keys::kDayOneBonusGate, "1");
    Show(DailyBonusPack);
  } else if (days >= 2 && store().Get(keys::kDayTwoBonusGate) != count) {
    store().Set(keys::kDayTwoBonusGate, count);
    Show(DailyBonusPackTwo);
  }
}

void mainmenuScore::OnFrame() {
  if (input().backPressed) {
    // The question appears 1.7 s after a press and stays for 1.6 s, so a second press quits only
    // within that window.
    if (IsShown(QuitAppImg)) platform().device.Quit();
    Run(AskToQuit());
  }
  if (VipMainButtonImg) {
    VipMainButtonImg->sprite = vipImgFront[VipTierIndex(store().Get(keys::kVipPoints))];
  }
}

StepSequence mainmenuScore::AskToQuit() {
  co_await Seconds{1.7};
  Show(QuitAppImg);
  co_await Seconds{1.6};
  Hide(QuitAppImg);
}

void mainmenuScore::OnQuit() { store().Set(keys::kGameTimeSV[0], startup::kTimeBonusPeriod); }

void openBuyCoins::OPenWinds() {
  // The window doubles as the busy flag, so pressing again during the wait cannot start a second
  // payment.
  if (Busy()) return;
  Show(passingCoinsTransWindo);
  Run(PayAfterWait());
}

StepSequence openBuyCoins::PayAfterWait() {
  co_await Seconds{grant::kTimedSeconds};
  Hide(passingCoinsTransWindo);
  balance::PayEachKey(game(), grant::kTimed, "timed coins");
}
