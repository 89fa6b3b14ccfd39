/*
 * Keeps the player's coins, level and experience on screen in step with the preference store,
 * which both classes read when they wake. In UserData, each frame first takes up balance changes
 * made elsewhere and then moves the shown fluxCoins toward coins; AddCoins stores the new total at
 * once, so only the display lags. AddExperience may raise the level, and UpdateUserInfo then pays
 * the level bonus and refreshes the labels. UserDataTwo does the same without a step per frame.
 * Both classes record the level in kMainLevel, so a bonus paid by one is not paid again by the
 * other.
 */
#include "core/player/user_data.h"

#include "core/balance.h"
#include "core/kept.h"
#include "core/keys.h"
#include "core/ledger.h"
#include "core/number_text.h"
#include "core/startup_writes.h"
#include "engine/engine.h"

namespace {

constexpr double kLevelBonus = kLevelBonusAmount;
constexpr int kLevelUpVipPoints = 20;

// A count-up never runs longer: the speed grows with the bet index while the bets grow far
// faster, so a large award would otherwise roll for many minutes under its coin shower.
constexpr double kLongestCount = 5;

// From here on the level bar shows a sliver.
constexpr float kOverrun = 1.1f;
constexpr float kSliver = 0.02f, kSecondBarSliver = 0.03f;

std::string ExperienceText(const PlayerLevel& progress) {
  return AmountText(progress.experience) + " / " + AmountText(progress.experienceToLevel);
}

// Places count from 1; any other place gets nothing.
int AmountFor(int place, std::span<const int> amounts) {
  // The size is taken as signed, so a zero or negative place compares correctly. With three
  // prizes, place 3 reads index 2 and place 4 gives 0.
  return place >= 1 && place <= std::ssize(amounts) ? amounts[place - 1] : 0;
}

}  // namespace

int MachineLevelBonus(int machine) { return AmountFor(machine, kMachineLevelBonus); }

PlayerLevel PlayerLevel::Load(const PreferenceStore& store) {
  return {store.Get(keys::kLevel), store.Get(keys::kExperience),
          store.Get(keys::kLastLevelExperience), store.Get(keys::kExperienceToLevel)};
}

float PlayerLevel::Progress() const {
  // Experience is a running total, so the bar measures only the part since the last level: 1,250
  // between 1,000 and 2,000 gives 0.25. An empty span, as in a store not yet filled, gives 0
  // instead of a division by zero. The result is not capped at 1.
  const double span = experienceToLevel - lastLevelExperience;
  return static_cast<float>(span > 0 ? (experience - lastLevelExperience) / span : 0);
}

float PlayerLevel::BarWidth(float sliver) const {
  const float filled = Progress();
  return filled >= kOverrun ? sliver : filled;
}

void UserData::OnWake() {
  object().tag = "Player";
  KeepInPlaceOfOlder(*this);
  // Must come before the reads below: in a scene without the preloader it puts the starting coins
  // and level into an empty store.
  startup::FirstRunWithoutPreloader(game());
  fluxCoins = coins = balance::Stored(game());
  progress = PlayerLevel::Load(store());
  ShowLevelBar();
  UpdateUserInfo();
}

void UserData::OnFrame() {
  TakeUpStoredCoins();
  if (fluxCoins < coins) {
    CountUp();
  } else if (const Ref<AudioSource> source = object().Get<AudioSource>();
             source && source->loop()) {
    // Clearing the loop lets the sound play out instead of cutting it off.
    source->SetLoop(false);  // the count has arrived
  }
  if (IsShown(passingBonusTimegate)) PayMachineBonus();
}

// A count may still be running, and CountUp stores its partial value; this leaves the full balance
// behind.
void UserData::OnDestroy() { store().Set(keys::kMainBalance, balance::Stored(game())); }

void UserData::TakeUpStoredCoins() {
  const double stored = balance::Stored(game());
  if (stored == coins) return;
  // Keeps the part still to be counted. With coins 1,000, fluxCoins 900 and a stored 1,500, the
  // display jumps to 1,400 and the last 100 go on counting.
  fluxCoins = stored - (coins - fluxCoins);
  coins = stored;
  if (coinText) coinText->SetText(AmountText(fluxCoins));
}

void UserData::CountUp() {
  // The cap makes the count land exactly on coins, which is what OnFrame compares against to stop.
  fluxCoins = std::min(fluxCoins + frameTime() * countRate_, coins);
  SetText(coinText, AmountText(fluxCoins));
  store().Set(keys::kMainBalance, fluxCoins);
  const Ref<AudioSource> source = object().Get<AudioSource>();
  // The clip is started only when silent, since this runs on every frame of the count.
  if (!source || source->IsPlaying() || audioInfo.empty()) return;
  source->clip = audioInfo.front().audioClip;
  source->SetVolume(audioInfo.front().audioVolume);
  source->Play();
}

void UserData::PayMachineBonus() {
  const int machine = SaturatedInt(store().Get(keys::kSelectedLevel));
  log().Info("LEVELLLLLLLLL" + std::to_string(machine));
  // Hidden before paying, because OnFrame pays whenever it finds the gate shown.
  Hide(passingBonusTimegate);
  if (const int bonus = MachineLevelBonus(machine)) {
    Ledger& ledger = game().Shared<Ledger>();
    ledger.Credit(bonus, "machine-level bonus", ledger.Begin(Earning::Kind::Grant));
    // Machine 1 pays 1,500 at speed 1: the base rate is 10 a second, but the five-second limit
    // raises it to 300.
    AddCoins(bonus, true, 1);
  }
}

void UserData::AddCoins(double amount, bool increment, int speed) {
  // The sum below overwrites the stored coins, so a payment made elsewhere must be taken up first
  // or it would be lost.
  TakeUpStoredCoins();
  incrementMuliplier = speed * 10;
  coins += amount;
  store().Set(keys::kCoins, coins);
  // A gap of 30 at speed 1 keeps the rate of 10 and takes three seconds; a gap of 1,500 would need
  // 150, so it gets 300 a second.
  countRate_ = std::max<double>(incrementMuliplier, (coins - fluxCoins) / kLongestCount);
  // A bet lowers coins and a speed of 0 could not be relied on to count, so these cases show the
  // new balance at once.
  if (!increment || speed <= 0 || coins < fluxCoins) PurchesedCOinsFUnc();
  UpdateUserInfo();
}

void UserData::PurchesedCOinsFUnc() {
  // Equal values leave OnFrame nothing to count.
  fluxCoins = coins = balance::Stored(game());
  store().Set(keys::kMainBalance, coins);
  SetText(coinText, AmountText(fluxCoins));
}

void UserData::AddExperience(double amount) {
  PlayerLevel& p = progress;
  p.experience += amount;
  store().Set(keys::kExperience, p.experience);
  // One call raises the level by one step at most. Reaching 1,000 from the first level makes 1,000
  // the bar's new start and 2,000 its end.
  if (p.experience >= p.experienceToLevel) {
    p.lastLevelExperience = p.experienceToLevel;
    p.experienceToLevel *= 2;
    store().Add(keys::kLevel, 1);
    p.level = store().Get(keys::kLevel);
    store().Set(keys::kVipPoints, kLevelUpVipPoints);
    store().Set(keys::kExperienceToLevel, p.experienceToLevel);
    store().Set(keys::kLastLevelExperience, p.lastLevelExperience);
  }
  // Comes after the new level is in progress, since the level bonus depends on comparing it with
  // kMainLevel.
  UpdateUserInfo();
  ShowLevelBar();
}

void UserData::UpdateUserInfo() {
  const double seen = store().Get(keys::kMainLevel);
  // A recorded level of 2 and a current level of 3 pay 1,200 coins; a jump from 2 to 5 also pays
  // once. A record below 2 pays nothing.
  if (seen >= 2 && seen < progress.level) balance::PayGrant(game(), kLevelBonus, "level bonus");
  TakeUpStoredCoins();
  // Moving the record on is what keeps the next call from paying for the same level.
  store().Set(keys::kMainLevel, progress.level);
  SetText(coinText, AmountText(fluxCoins));
  SetText(levelText, std::to_string(progress.level));
  SetText(expText, ExperienceText(progress));
}

void UserData::ShowLevelBar() {
  if (expBar) expBar->scale.x = progress.BarWidth(kSliver);
  if (expBarTwo) expBarTwo->scale.x = progress.BarWidth(kSecondBarSliver);
}

void UserDataTwo::OnWake() {
  KeepInPlaceOfOlder(*this);
  fluxCoins = coins = balance::Stored(game());
  progress = PlayerLevel::Load(store());
  ShowLevelBar();
  // Its labels show at once, and a level reached elsewhere gets its bonus and panel here.
  UpdateUserInfo();
}

void UserDataTwo::AddCoins(double amount, bool increment, int speed) {
  incrementMuliplier = speed * 10;
  // On top of what the store holds: this copy may not have seen what was paid since it woke.
  coins = balance::Stored(game()) + amount;
  store().Set(keys::kCoins, coins);
  if (!increment) {
    fluxCoins = coins;
    store().Set(keys::kMainBalance, coins);
  }
  UpdateUserInfo();
}

void UserDataTwo::AddExperience(double /*amount*/) { ShowLevelBar(); }

void UserDataTwo::UpdateUserInfo() {
  SetText(coinText, AmountText(fluxCoins));
  SetText(levelText, std::to_string(progress.level));
  const double seen = store().Get(keys::kMainLevel);
  if (seen >= 2 && seen < progress.level) {
    balance::PayGrant(game(), kLevelBonus, "level bonus");
    // Both amounts take the new balance together, since no frame step here counts one toward the
    // other.
    coins = fluxCoins = balance::Stored(game());
    Show(LevelUpBpnusSets);
  }
  store().Set(keys::kMainLevel, progress.level);
  SetText(expText, ExperienceText(progress));
}

void UserDataTwo::ShowLevelBar() {
  GettingProgress = progress.Progress();
  if (expBar) expBar->scale.x = progress.BarWidth(kSliver);
}

void UserData::CoinsAdderOutCallingFunc() {
  const Ref<Text>& rankText = TournmntTimerTextPositionMy;
  // An unbound label or a text that is no whole number gives rank 0, which leaves only the score
  // prize. A score of 300 in first place pays 6 + 99,900,000.
  const int rank = rankText ? ParseInt(rankText->text()).value_or(0) : 0;
  const int forScore = store().Get(keys::kLiveScoreLoopUpdate) / 100 * 2;
  balance::PayGrant(game(), forScore + AmountFor(rank, kTournamentRankPrizes), "tournament prize");
  Show(purchaseDoneGate);
}
