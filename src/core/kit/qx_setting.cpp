#include "core/kit/qx_setting.h"

#include "core/balance.h"
#include "core/keys.h"
#include "core/ledger.h"
#include "core/number_text.h"
#include "engine/game.h"

namespace QX {

namespace {

// Nothing of the kit's settings has been stored yet: the kit's first run is due.
bool FirstRunIsDue(const PreferenceStore& store) { return !store.Has(keys::kMusicVolume); }

}  // namespace

QXSetting::Values& QXSetting::Of(Game& game) { return game.Shared<Values>(); }

void QXSetting::OnWake() {
  game().Instance<QXSetting>() = this;
  QXNumber& gold = Of(game()).Gold;
  const double brought = balance::Stored(game());
  gold = QXNumber{IncType::VALUE, "n0", 0, kMostGold, brought};
  const bool firstRun = FirstRunIsDue(store());
  Load(game());
  // A scene opens on the true balance; only the first run's top-up is counted up before the
  // player's eyes, as the gift it is.
  topUp_ = firstRun ? balance::Stored(game()) - brought : 0;
  if (topUp_ <= 0) gold.End();
}

void QXSetting::OnStart() {
  if (topUp_ <= 0) return;
  SetText(firstRunGiftText, "+" + AmountText(topUp_));
  Show(firstRunGift);
}

void QXSetting::Load(Game& game) {
  Values& values = Of(game);
  const PreferenceStore& store = game.store();
  if (FirstRunIsDue(store)) {
    balance::RaiseTo(game, kFirstRunGold, "first machine");
    Save(game);
    values.bFirstRun = true;
    return;
  }
  values.MusicVolume = store.Get(keys::kMusicVolume);
  values.SoundVolume = store.Get(keys::kSoundVolume);
  values.StageRunCount = store.Get(keys::kStageRunCount);
  values.ShowInstruction = store.Get(keys::kShowInstruction);
  values.Gold.ChangeTo(balance::Stored(game));
}

double QXSetting::Book(Game& game, double change) {
  Values& values = Of(game);
  PreferenceStore& store = game.store();
  store.Set(keys::kMusicVolume, values.MusicVolume);
  store.Set(keys::kSoundVolume, values.SoundVolume);
  store.Set(keys::kStageRunCount, values.StageRunCount);
  store.Set(keys::kShowInstruction, values.ShowInstruction);

  const double wanted = balance::Stored(game) + change;
  if (wanted > kMostGold) game.Shared<Ledger>().Charge(wanted - kMostGold, "ceiling");
  const double gold = std::clamp(wanted, 0.0, kMostGold);
  values.Gold.ChangeTo(gold);
  store.Set(keys::kCoins, gold);
  store.Set(keys::kMainBalance, gold);
  return gold;
}

}  // namespace QX
