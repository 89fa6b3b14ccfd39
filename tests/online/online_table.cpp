/*
 * Runs a one-scene game on a fake platform and plays the part of the slot machine for the
 * tournament tests. The constructor builds the scene, whose builder fills the label and gate
 * members, and Bind hands these to the online manager. Spin, Join and PowerWin then change texts
 * and gates and let Step run frames in which the manager can react. Step moves the clock, game,
 * wire and clients together.
 */
#include "online_table.h"

#include <gtest/gtest.h>

namespace {

Ref<Object> Gate(const Ref<Object>& root, std::string name, bool shown = false) {
  Ref<Object> gate = root->AddChild(std::move(name));
  gate->SetShown(shown);
  return gate;
}

Ref<Text> Label(const Ref<Object>& root, std::string name, std::string_view text = "") {
  Ref<Text> label = root->AddChild(std::move(name))->Add<Text>();
  label->SetText(text);
  return label;
}

}  // namespace

OnlineTable::OnlineTable(services::Service& service, std::string deviceId) : wire(service) {
  device.id = std::move(deviceId);
  store.Set(keys::kLogINMethGustTr, 1);
  store.Set(keys::kCoins, 1'000'000);
  clients.emplace(platform);
  SceneCatalog catalog{.first = "Table"};
  catalog.builders["Table"] = [this](Ref<Object> root) {
    status = Label(root, "Status");
    timer = Label(root, "Timer", "-- : --");
    spinWin = Label(root, "SpinWin", "0");
    rankText = Label(root, "Rank", "0");
    scoreText = Label(root, "Score");
    scoreGate = Gate(root, "GateUpdateScoreLive");
    rankGate = Gate(root, "MainGateForLiveUpdate");
    takingPart = Gate(root, "LiveWInGate");
    joined = Gate(root, "FinalENdingGAteLIve");
    bonusMarker = Gate(root, "UpdateGateBonusgAmesNw");
    vipMarker = Gate(root, "ViPPowerGateOPen");
    rankBusy = Gate(root, "RankBoxChangingGate");
    refreshGate = Gate(root, "BalanceRefreshGate");
    // The rank label goes to the player's state here and to the manager in Bind, so both hold the
    // same text.
    const auto player = root->AddChild("Player")->Add<UserData>();
    player->TournmntTimerTextPositionMy = rankText;
    player->purchaseDoneGate = refreshGate;
  };
  game = std::make_unique<Game>(platform, catalog);
  game->scenes().Load("Table");
  // Goes to the game itself, because the table's own Step runs no frame at all for 0 seconds.
  game->Step(0);
  store.Set(keys::kLogINMethGustTr, 1);  // the player state's first run wrote 0
  Bind();
  Step(1);
}

// As a scene that shows the tournament does when it starts.
void OnlineTable::Bind() {
  // Looks the manager up afresh, so a second Bind after its object was destroyed connects the new
  // one to the same labels.
  LiveTournament& tournament = manager().tournament;
  tournament.LiveONTournementTextGate = status;
  tournament.PassingTimerText = timer;
  tournament.WinAmountfromMain = spinWin;
  tournament.GateUpdateScoreLive = scoreGate;
  tournament.MainGateForLiveUpdate = rankGate;
  tournament.LiveWInGate = takingPart;
  tournament.FinalENdingGAteLIve = joined;
  tournament.UpdateGateBonusgAmesNw = bonusMarker;
  tournament.ViPPowerGateOPen = vipMarker;
  tournament.RankBoxChangingGate = rankBusy;
  manager().TournmntTimerTextPositionMy = rankText;
  manager().TournmntTimerTextScoreMy = scoreText;
}

OnlineTable::~OnlineTable() {
  // A fault in any frame of a test fails it here, with the first fault's message.
  EXPECT_EQ(game->faultCount(), 0) << game->firstFault();
  game.reset();
}

void OnlineTable::Step(double seconds) {
  // Rounds up to whole frames: Step(0.01) still runs one frame of 1/60 second.
  for (double done = 0; done < seconds; done += 1.0 / 60) {
    clock.Advance(1.0 / 60);
    game->Step(1.f / 60);
    wire.Update();
    clients->Update();
  }
}

void OnlineTable::Spin(int win) {
  // Going back to "0" for half a second makes two equal wins in a row show as two changes.
  spinWin->SetText("0");
  takingPart->SetShown(false);
  Show(scoreGate, rankGate);
  Step(0.5);
  spinWin->SetText(std::to_string(win));
  // Stays hidden for a win of 0, and for any win before Join has set the status to "Live".
  takingPart->SetShown(win > 0 && status->text() == "Live");
  Step(0.5);
}

void OnlineTable::Join() {
  manager().UpdateMinutsTest();
  status->SetText("Live");
  timer->SetText("00:20:00");
  Step(0.5);
}

void OnlineTable::PowerWin(int win) {
  // There is no "0" in between as in Spin: after Spin(100), PowerWin(100) leaves the text as it
  // was, and the marker alone tells of the second win.
  spinWin->SetText(std::to_string(win));
  Show(vipMarker);
  Step(0.5);
}
