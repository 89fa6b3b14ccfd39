/*
 * Passes one spin's win on through the shared store and the labels, then pays the multiplier's
 * share. The scene clears the record on a press, publishes a win once the spin has ended, and
 * credits the multiplier after that.
 */
#include "slot/controller/win_record.h"

#include "core/balance.h"
#include "core/keys.h"
#include "core/number_text.h"
#include "slot/controller/scene_slot_game.h"

namespace QX {

void WinRecord::Clear() {
  store().Set(keys::kX2BonusTotalA, 0);
  store().Set(keys::kX3BonusTotalA, 0);
  store().Set(keys::kMultiplierWInFInalResultPAss, 0);
  store().Set(keys::kPassingLastWinGlob, 0);
  store().Set(keys::kIFWinhave, 0);
}

void WinRecord::Publish(double win) {
  store().Set(keys::kIFWinhave, 1);
  store().Set(keys::kPassingLastWinGlob, win);
  store().Set(keys::kDoubleWinPass, win);
  store().Set(keys::kLeaderbordmainValue, win);
  SetText(PassDoubleNormlWIntxt, AmountText(win));
  SetText(PassDouble2xWIntxt, AmountText(2 * win));
}

void WinRecord::CreditMultiplier(double win) {
  // The win itself is already in the balance, so only the extra is paid: a win of 200 at
  // multiplier 3 pays 400 more and shows 600.
  const double extra = ExtraOn(win);
  SetText(BonusGMWinAmountTxt, "FREE GAMES WIN $" + AmountText(win + extra));
  store().Set(keys::kBonusWinForLive, SaturatedInt(win + extra));
  if (extra != 0) balance::Pay(game(), extra, "free-games multiplier", slot().spinEarning);
  store().Add(keys::kBonusGameTotalWin, extra);
  Show(scene.BalanceRefreshGate);
  SetText(scene.WinamountFOrLiveUpdate, PlainText(win));
  Sound(Clip::Win);
}

}  // namespace QX
