/*
 * Polls the source labels once a frame and carries their texts over to the HUD. Some labels are
 * the target of one step and the source of the next, as when the win goes to WinAmountfromMain and
 * from there to the board, so the order inside the Mirror methods lets a change pass through in a
 * single frame. The rewards panel stands apart and follows its open and close calls.
 */
#include "slot/hud/gate_ad_game.h"

#include <cmath>

#include "core/bonus_flags.h"
#include "core/number_text.h"
#include "core/vip_tiers.h"

namespace {

// Shows the picture once for each appearance of the indicator; others may hide it again.
void Follow(const Ref<Object>& indicator, const Ref<Object>& picture, bool& due) {
  // Both flags start false, so an indicator that already shows on the first frame brings up no
  // picture until it has gone and come back.
  if (!IsShown(indicator)) {
    due = true;
    Hide(picture);
  } else if (std::exchange(due, false)) {
    Show(picture);
  }
}

void Copy(const Ref<Text>& from, const Ref<Text>& to) {
  if (from) SetText(to, from->text());
}

}  // namespace

// text_ starts without a value, so the first look at a bound label counts as a change even if it
// is empty. A new text that is no number empties value and returns false.
bool GateAdGame::NumberWatch::Changed(const Ref<Text>& label) {
  if (!label || label->text() == text_) return false;
  text_ = label->text();
  value = text_->empty() ? 0 : ParseNumber(*text_);
  return value.has_value();
}

void GateAdGame::OnFrame() {
  Follow(WinActiavetdGAte, WheelRunnerImgTwo, winGateInside);
  Follow(FreeSPinGate, FreeSpinKeyCOverImg, FreespinGateInside);
  tournament.WatchClock();
  MirrorBet();
  Copy(PAssingLevelNumber, LevelNumberNow);
  MirrorWin();
  MirrorBalance();
  Copy(FreeSpinPassing, FreeSpinCurrenttxt);
  MirrorButtonCover();
  ShowVipAmounts();
  WatchCountdown();
}

void GateAdGame::MirrorBet() {
  if (betSource_.Changed(GettingBetFromBackENd)) {
    // std::round takes halves away from zero: 12.5 becomes 13.
    SetText(SettingBetSingleTo, PlainText(std::round(*betSource_.value)));
  }
  if (bet_.Changed(TotalBetfromMain)) SetText(TotalBetonBoard, ExactAmountText(*bet_.value));
}

void GateAdGame::MirrorWin() {
  if (winSource_.Changed(WinamountFromBackEnd)) {
    SetText(WinAmountfromMain, PlainText(std::round(*winSource_.value)));
  }
  if (win_.Changed(WinAmountfromMain)) SetText(WinAmountBetonBoard, ExactAmountText(*win_.value));
}

void GateAdGame::MirrorBalance() {
  Copy(TotalundBalamceFromBack, TotalWinBalanceFrom);
  if (balance_.Changed(TotalWinBalanceFrom)) Copy(TotalWinBalanceFrom, TotalWinBalance);
  // Runs in each frame that has a valid number, changed or not. While the label holds something
  // else, value is empty and the stored balance stays as it was.
  if (balance_.value) store().Set(keys::kMainBalance, *balance_.value);
}

void GateAdGame::MirrorButtonCover() {
  // During a bonus game the cover is left as it stands.
  if (ButtonsCoverCaseFrom && !BonusGameRuns(store())) {
    SetShown(ButtonsCoverCase, !ButtonsCoverCaseFrom->interactable);
  }
}

void GateAdGame::ShowVipAmounts() {
  const int points = store().Get(keys::kVipPoints);
  // VipPoints starts empty and so differs from any number, which makes the first frame write the
  // amounts.
  if (std::exchange(VipPoints, points) == points) return;
  const int timeBonus = VipTierOf(points).timeBonus;
  SetText(BonusAmountText, AmountText(4 * timeBonus));
  SetText(LevelUpBonusAmountText, "$" + AmountText(timeBonus));
}

void GateAdGame::WatchCountdown() {
  if (!passingTimeCurrent) return;
  const std::string_view time = passingTimeCurrent->text();
  // At "25:40" the panel opens and at "25:28" it closes. Texts in between match neither ending and
  // leave it alone.
  const bool shows = time.ends_with(":40");
  if (!shows && !time.ends_with(":28")) return;
  const std::string_view minutes = time.substr(0, time.find(':'));
  if (minutes == "25" || minutes == "16" || minutes == "8" || minutes == "1") {
    SetShown(passingPanel, shows);
  }
}

void GateAdGame::RewarsPanelOpen() {
  Show(BackgroundEarly);
  Hide(REwardTExt);
  Restart(&GateAdGame::LateOpenRewardPanel);
}

StepSequence GateAdGame::LateOpenRewardPanel() {
  co_await Seconds{kRewardsDelay};
  Hide(REwardTExt);
  Show(RewardsPanel);
}

void GateAdGame::RewarsPanelClose() {
  // Without this, a panel closed within the three seconds would still open when the delay runs
  // out.
  Stop(&GateAdGame::LateOpenRewardPanel);
  Hide(RewardsPanel, BackgroundEarly);
}
