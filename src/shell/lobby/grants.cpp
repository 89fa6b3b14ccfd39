/*
 * Pays out the lobby's coin grants and decides when several of the offers pop up. Timed sequences
 * begun at the start and a check made in each frame show the offers, while gates in the store
 * record what was taken. Collecting hides the offer before paying, so a second press finds nothing
 * to collect. The hourly bonus is a loop of its own, in which getTime starts the bar and the full
 * bar starts getTime again, and its payment goes through the same flying coins.
 */
#include "shell/lobby/grants.h"

#include <fmt/format.h>

#include "core/ad_context.h"
#include "core/balance.h"
#include "core/number_text.h"
#include "core/vip_tiers.h"
#include "shell/lobby/grant_amounts.h"
#include "shell/system/web.h"

namespace {

// What the gift panel says when nothing is waiting: at first, while it asks, and after asking.
constexpr std::string_view kNoGiftWaiting = "No gift is waiting right now.\nLook in again later!";
constexpr std::string_view kAskingForGift = "Asking for a gift...";
constexpr std::string_view kNoGiftYet = "Just asked: no gift yet.\nLook in again later!";
constexpr std::string_view kGiftUnreachable =
    "The gift could not be asked for: no connection.\nTry again in a moment.";
// It shows that it asks for at least this long, so that a quick answer is seen to be one.
constexpr double kLeastAskingSeconds = 1;

}  // namespace

void Grants::Start() {
  if (store().Get(keys::kWelcomeBonusGate) == 0) {
    Show(WelcomeObjPack);
    Run(WheelStartATFirstDayFUnc());
  }
  Run(DealAtStartFUnc());
}

StepSequence Grants::WheelStartATFirstDayFUnc() {
  co_await Seconds{2};
  HideWheel();
}

void Grants::HideWheel() {
  if (!wheel || !wheel->Busy()) Hide(WheelPAckOPen);
}

// A balance of exactly 10,000 still qualifies. Since this runs in each frame, a panel closed
// without collecting comes back while the balance stays that low, until CollectFreeCoins sets the
// gate.
void Grants::Update() {
  if (store().IsSet(keys::kOKGameReady) && !store().IsSet(keys::kGrabCoinsGate) &&
      balance::Stored(game()) <= grant::kLowBalance) {
    Show(GrabCoinsPanel);
  }
}

StepSequence Grants::DealAtStartFUnc() {
  // Read before the waits, so a gate that CollectFreeCoins sets during these 14 seconds counts
  // from the next start; the free-coins gate below is read after them and counts at once.
  const bool firstDay = store().IsSet(keys::kFirstDayGate);
  co_await Seconds{4};
  if (firstDay) HideWheel();
  co_await Seconds{10};
  if (!firstDay) co_return;
  Show(VideoAdsPanel);
  if (!store().IsSet(keys::kGrabCoinsGate)) Show(GrabCoinsPanel, VideoAdsPanel);
}

// The payment comes first because FlyCoins reads the stored balance for its label.
void Grants::Pay(double amount, std::string_view reason, const std::string& caption) {
  balance::PayGrant(game(), amount, reason);
  SetText(FlyingCOinText, caption.empty() ? "+" + AmountText(amount) : caption);
  FlyCoins();
}

bool Grants::Collect(const Ref<Object>& offer, double amount, std::string_view reason) {
  if (!IsShown(offer)) return false;
  Hide(offer);
  Pay(amount, reason);
  return true;
}

bool Grants::CollectEach(const Ref<Object>& offer, double amount, std::string_view reason) {
  if (!IsShown(offer)) return false;
  Hide(offer);
  // The label takes the sum that PayEachKey returns, not the stored balance that FlyCoins would
  // write.
  SetText(MainMenubalance, AmountText(balance::PayEachKey(game(), amount, reason), 2));
  if (audioSource && !CoinSound.empty()) audioSource->PlayOneShot(CoinSound);
  return true;
}

void Grants::FlyCoins() {
  SetText(MainMenubalance, AmountText(balance::Stored(game())));
  Replay(FlyingCoinsPanel);
  // Restarted, so that a payment 1 s after another keeps the coins up until 2.6 s, where the first
  // ending would have hidden them at 1.6 s.
  Restart(&Grants::FlyingCoinsEndingFunc);
}

StepSequence Grants::FlyingCoinsEndingFunc() {
  co_await Seconds{1.6};
  SetText(FlyingCOinText, "");
  Hide(FlyingCoinsPanel);
}

StepSequence Grants::UPdateMainBalnceFUnc() {
  co_await Seconds{2.2};
  FlyCoins();
}

void Grants::CollectWelcome() {
  if (Collect(WelcomeObjPack, grant::kWelcome, "welcome grant")) {
    store().Set(keys::kWelcomeBonusGate, 1);
  }
}

void Grants::CollectFreeCoins() {
  if (!IsShown(GrabCoinsPanel)) return;
  Hide(GrabCoinsPanel);
  const double shown = balance::PayEachKey(game(), grant::kFreeCoins, "free-coins gift");
  SetText(FlyingCOinText, "+" + AmountText(grant::kFreeCoins));
  Replay(FlyingCoinsPanel);
  Restart(&Grants::FlyingCoinsEndingFunc);
  SetText(MainMenubalance, AmountText(shown, 2));
  // The first gate lets DealAtStartFUnc go on to the video panel at later starts, the second ends
  // this offer, and the third has HourlyBonus hide the coins alert when it starts.
  store().Set(keys::kFirstDayGate, 1);
  store().Set(keys::kGrabCoinsGate, 1);
  store().Set(keys::kOnetimeHrCollectButtngate, 1);
}

void Grants::OpenGift() {
  NoteAdContext(store(), AdContext::GiftOpened);
  ShowGift();
  if (!askingForGift_) SetText(giftAnswer, kNoGiftWaiting);
  Show(GiftPane);
}

void Grants::ShowGift() {
  const int gate = store().Get(keys::kGiftCoupneGate);
  // A gate other than 0 or 1 leaves the offer as it stands.
  if (gate == 0 || gate == 1) SetShown(GiftCoupneObj, gate == 1);
}

void Grants::ClaimGift() {
  if (Collect(GiftCoupneObj, grant::kGift, "web gift")) store().Set(keys::kGiftCoupneGate, 0);
}

StepSequence Grants::getTimeTwo() {
  askingForGift_ = true;
  SetText(giftAnswer, kAskingForGift);
  const double askedAt = game().time();
  bool reached = true;
  // The first look asks twice and keeps the second answer; gateFetched_ is true from then on, so
  // later looks ask once.
  do {
    std::string answer;
    co_await web::Fetch(game(), web::kGate, answer, &reached);
    // An answer that is not a number counts as 0, no gift.
    store().Set(keys::kGiftCoupneGate, ParseInt(answer).value_or(0));
  } while (!std::exchange(gateFetched_, true));
  co_await Until{[&] { return game().time() - askedAt >= kLeastAskingSeconds; }};
  askingForGift_ = false;
  ShowGift();
  SetText(giftAnswer, reached ? kNoGiftYet : kGiftUnreachable);
}

void HourlyBonus::Start() {
  if (store().IsSet(keys::kOnetimeHrCollectButtngate)) Hide(CoinsAlertImg);
  Restart(&HourlyBonus::getTime);
}

void HourlyBonus::Update() {
  const bool ready = store().IsSet(keys::kReadyHourBonusGate);
  SetShown(readySet, ready);
  SetShown(waitingSet, !ready);
}

StepSequence HourlyBonus::getTime() {
  std::string unused;
  // The answer is not read. Hour and minute come from the running time: 3,700 s is minute 61, so
  // hour 1 and minute 1.
  co_await web::Fetch(game(), web::kTimer, unused);
  const int minutes = static_cast<int>(game().time() / 60);
  const int hour = minutes / 60 % 24;
  co_await Seconds{1};
  if (!store().IsSet(keys::kReadyHourBonusGate)) {
    Restart(&HourlyBonus::HourBonusBarActionFunc, minutes % 60);
    // The stored hour is the last that made a bonus ready. A bonus collected within its hour is
    // followed by a wait; one left from hour 1 until hour 3 is soon followed by another.
    if (store().Get(keys::kHourBonsHourTimer) == hour) co_return;
    store().Set(keys::kHourBonsHourTimer, hour);
    store().Set(keys::kReadyHourBonusGate, 1);
  }
  store().Set(keys::kOnetimeHrCollectButtngate, 1);
}

StepSequence HourlyBonus::HourBonusBarActionFunc(int minutes) {
  constexpr float kSharePerMinute = 0.0171f;
  while (minutes < 60) {
    ++minutes;
    // Minute 58 gives 0.9918; minute 59 would give 1.0089, so the cap is needed from there on.
    HourBonusFillBar->SetValue(std::min(static_cast<float>(minutes) * kSharePerMinute, 1.f));
    log().Info(fmt::format("COUNTEREEEEEEEEEEEEEEEEEEEEEE : {}", minutes));
    co_await Seconds{60};
  }
  Restart(&HourlyBonus::getTime);
}

void HourlyBonus::Collect(Grants& grants) {
  if (!store().IsSet(keys::kReadyHourBonusGate)) return;
  NoteAdContext(store(), AdContext::HourlyBonus);
  store().Set(keys::kReadyHourBonusGate, 0);
  store().Set(keys::kOnetimeHrCollectButtngate, 1);
  Restart(&HourlyBonus::getTime);
  Hide(CoinsAlertImg);
  const int extra = VipTierOf(store().Get(keys::kVipPoints)).hourlyExtra;
  // The extra is a percentage: 5 would make it 30,000 + 300 * 5 = 31,500.
  const int amount = grant::kHourly + grant::kHourly / 100 * extra;
  const std::string label = extra > 0 ? fmt::format("({}x VIP Bonus", extra) : "";
  grants.Pay(amount, "hourly bonus", "+" + AmountText(amount) + label);
}
