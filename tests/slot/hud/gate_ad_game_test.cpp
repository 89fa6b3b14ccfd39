/*
 * Drives the slot HUD through its text labels: the tests write bets, wins and countdown times into
 * the source labels, let frames pass and read what the HUD copied, showed or hid. The constructor
 * gives the HUD and its tournament report the labels and objects these tests need. Within a test
 * all steps act on the same HUD, so the outcome of one step can depend on the step before.
 */
#include "slot/hud/gate_ad_game.h"

#include "core/keys.h"
#include "support/test_game.h"

namespace {

class GateAdGameTest : public TestGame {
 protected:
  GateAdGameTest() {
    Launch([this](const Ref<Object>& root) {
      hud = root->Add<GateAdGame>();
      // A reference, so that the addresses taken below are those of the HUD's own report.
      TournamentReport& report = hud->tournament;
      for (Ref<Text>* label :
           {&hud->TotalBetfromMain, &hud->TotalBetonBoard, &hud->WinAmountfromMain,
            &hud->WinAmountBetonBoard, &hud->passingTimeCurrent, &report.PassingTimerText,
            &report.LIveStateTextPass, &report.FinalRankPassingTournmnt,
            &report.FinalSccorePassingTournmnt, &report.ResultFInalRank,
            &report.ResultFInalBonus}) {
        *label = root->AddChild("Label")->Add<Text>();
      }
      for (Ref<Object>* object :
           {&hud->passingPanel, &report.JoinButtonHere, &report.PassingEndingPanelGatehere,
            &report.TornamnentEndPanel, &report.MEdalGoldOne}) {
        *object = root->AddChild("Object");
        // Everything begins hidden, so a panel found shown was shown by the HUD.
        Hide(*object);
      }
    });
  }

  Ref<GateAdGame> hud;
};

TEST_F(GateAdGameTest, ShowsTheTrueBetAndWin) {
  // The order matters for the last pair: text that is no number leaves the previous amount
  // standing, here 9,000,000,000, while empty text counts as 0. That amount also does not fit in
  // 32 bits.
  for (const auto& amount : {std::pair{"0.9", "0.9"},
                             {"0", "0"},
                             {"", "0"},
                             {"4500", "4,500"},
                             {"9000000000", "9,000,000,000"},
                             {"junk", "9,000,000,000"}}) {
    hud->TotalBetfromMain->SetText(amount.first);
    hud->WinAmountfromMain->SetText(amount.first);
    Frames(1);
    EXPECT_EQ(hud->TotalBetonBoard->text(), amount.second);
    EXPECT_EQ(hud->WinAmountBetonBoard->text(), amount.second);
  }
}

TEST_F(GateAdGameTest, ShowsThePanelBetweenItsCountdownMarks) {
  // The panel opens at 25:40, is still up at 25:29 and closes at 25:28. It opens again at 1:40,
  // but not at 11:40, although that text ends in the same characters.
  for (const auto& tick : {std::pair{"26:40", false},
                           {"25:40", true},
                           {"25:29", true},
                           {"25:28", false},
                           {"11:40", false},
                           {"1:40", true}}) {
    hud->passingTimeCurrent->SetText(tick.first);
    Frames(1);
    EXPECT_EQ(IsShown(hud->passingPanel), tick.second) << tick.first;
  }
}

TEST_F(GateAdGameTest, ReportsATournamentOnceItsTimeIsUp) {
  TournamentReport& report = hud->tournament;
  report.PassingTimerText->SetText("00:10:00");
  // A timer with time left on it makes the tournament live, and the join button stays hidden for
  // as long.
  Wait(3.1);
  EXPECT_EQ(report.LIveStateTextPass->text(), "Live");
  EXPECT_FALSE(IsShown(report.JoinButtonHere));

  store.Set(keys::kLiveScoreLoopUpdate, 123'456);
  // A blank rank stands for a result not known yet: the report says it is calculating and gives no
  // medal.
  report.FinalRankPassingTournmnt->SetText(" ");
  report.PassingTimerText->SetText("00:00:00");
  Wait(7.1);
  EXPECT_TRUE(IsShown(report.TornamnentEndPanel));
  EXPECT_TRUE(IsShown(report.JoinButtonHere));
  EXPECT_FALSE(IsShown(report.MEdalGoldOne));
  EXPECT_EQ(report.ResultFInalRank->text(), "Calculating..");
  // 2,468 is twice 1,234, the number of full hundreds in 123,456. An exact two percent would round
  // to 2,469.
  EXPECT_EQ(report.ResultFInalBonus->text(), "2,468");

  // With the panel closed by hand and the timer still at zero, 8 seconds are more than the first
  // report needed, so a second one would have appeared.
  Hide(report.TornamnentEndPanel);
  report.PassingTimerText->SetText("00:00:00");
  Wait(8);
  EXPECT_FALSE(IsShown(report.TornamnentEndPanel));
}

}  // namespace
