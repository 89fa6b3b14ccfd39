#pragma once

#include <array>

#include "engine/widgets/text.h"

struct AudioInfo {
  std::string clipName;
  float audioVolume = 1;
  std::string audioClip;
};

class PreferenceStore;

// What the tournament's first, second and third place win on top of the score prize.
inline constexpr std::array<int, 3> kTournamentRankPrizes{99'900'000, 49'950'000, 33'300'000};
// The machine-level bonus of the named machines 1 to 5.
inline constexpr std::array<int, 5> kMachineLevelBonus{1'500, 4'000, 6'000, 10'000, 25'000};
// What the machine-level bonus pays for `machine`; 0 for a number that names none.
int MachineLevelBonus(int machine);

// The level and experience as they were stored.
struct PlayerLevel {
  int level = 0;
  double experience = 0, lastLevelExperience = 0, experienceToLevel = 0;

  static PlayerLevel Load(const PreferenceStore& store);
  // How far the level bar is filled.
  float Progress() const;
  // The bar's width as a share of its length: past 1.1 only a sliver of that share.
  float BarWidth(float sliver) const;
};

// The player's coins, level and experience. `coins` is a copy of the stored balance: it takes up
// what was paid elsewhere, and only changes are stored.
class UserData : public Component {
 public:
  Ref<Text> coinText, levelText, expText;
  Ref<Object> expBar, expBarTwo;
  std::vector<AudioInfo> audioInfo;  // the first is the count-up's sound
  Ref<Object> passingBonusTimegate;  // shown to have the named machine's bonus paid
  Ref<Text> TournmntTimerTextPositionMy;
  Ref<Object> purchaseDoneGate;  // the balance refresh gate

  double coins = 0;
  double fluxCoins = 0;  // the balance shown, counting up toward `coins`
  PlayerLevel progress;

  // The caller has reported `amount` to the ledger. A bet is a negative amount without increment.
  void AddCoins(double amount, bool increment, int speed);
  void AddExperience(double amount);
  void UpdateUserInfo();
  // Pays the tournament prize.
  void CoinsAdderOutCallingFunc();
  // Ends the count-up.
  void PurchesedCOinsFUnc();
  // Shows the time bonus just paid. The payer has stored it, so the display takes up the store.
  void PurchesedCOinsFUncTwo() { TakeUpStoredCoins(); }

 protected:
  void OnWake() override;
  void OnFrame() override;
  void OnDestroy() override;

 private:
  void TakeUpStoredCoins();
  void CountUp();
  void PayMachineBonus();
  void ShowLevelBar();

  int incrementMuliplier = 0;  // coins a second
  // The speed of the running count: incrementMuliplier, or faster when that would keep the
  // player watching one count for longer than kLongestCount seconds.
  double countRate_ = 0;
};

// A display copy of the player's state, kept across scenes: the labels, the level bar, and the
// level bonus with its panel. It counts nothing up by itself.
class UserDataTwo : public Component {
 public:
  Ref<Text> coinText, levelText, expText;
  Ref<Object> expBar, VipProgressBar;
  std::vector<AudioInfo> audioInfo;
  Ref<Object> LevelUpBpnusSets;  // shown when the level bonus is paid

  double coins = 0, fluxCoins = 0;
  PlayerLevel progress;

  void AddCoins(double amount, bool increment, int speed);
  // Redraws the level bar; the amount is not added.
  void AddExperience(double amount);
  void UpdateUserInfo();

 protected:
  void OnWake() override;

 private:
  void ShowLevelBar();

  int incrementMuliplier = 0;
  float GettingProgress = 0;
};

inline constexpr double kLevelBonusAmount = 1'200;  // for each new level from level 2 on
