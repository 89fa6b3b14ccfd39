#pragma once

#include "core/keys.h"

// What the player did last before an interstitial. Stored as bookkeeping; nothing depends on it.
// Some codes serve two occasions.
enum class AdContext {
  FirstRun = 1,
  CountdownOrWheel = 3,
  WheelOpened = 4,
  SettingsOpened = 5,
  TimeBonus = 5,
  VipDisplay = 6,
  VipClub = 7,
  ShareSheet = 7,
  SocialShare = 8,
  HourlyBonus = 9,
  LevelUp = 9,
  DailyPanelClosed = 10,
  OutOfCoins = 10,
  GiftOpened = 11,
  BigWin = 11,
  CoinsPanelOpened = 12,
  Jackpot = 12,
  FreeSpins = 13,
  BoardFilter = 14,
};

inline void NoteAdContext(PreferenceStore& store, AdContext context) {
  store.Set(keys::kAdsIdGate, static_cast<int>(context));
}
