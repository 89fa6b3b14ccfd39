#pragma once

#include "core/keys.h"
#include "core/player/user_data.h"
#include "engine/engine.h"
#include "host/online/online_clients.h"
#include "lab/headless.h"
#include "online/facebook_and_playfab_manager.h"
#include "platform/settings.h"
#include "services/local_http.h"
#include "support/fakes.h"

// One game on a service that it may share with others: a table with the tournament's texts and
// gates, the player's state and the main online manager, on a stepped clock.
class OnlineTable {
 public:
  OnlineTable(services::Service& service, std::string deviceId);
  ~OnlineTable();

  void Step(double seconds);
  // The manager's fields to the table's objects.
  void Bind();
  // A spin that wins `win`, as the machine shows it: the gates and "0" at the start, the win at
  // the end.
  void Spin(int win);
  void Join();
  void EndPeriod() { timer->SetText("00:00:00"); }
  void Collect() { manager().EndingTOurnmntGAteFInal(); }
  // The VIP power bar has paid the shown win again.
  void PowerWin(int win);
  std::string Rank() const { return rankText->text(); }
  int Score() const { return store.Get(keys::kLiveScoreLoopUpdate); }
  FacebookAndPlayFabManager& manager() const { return FacebookAndPlayFabManager::Instance(*game); }

  Settings settings{.serviceUrl = "http://service"};
  PreferenceStore store;
  RecordedAudio audio;
  SteppedClock clock;
  ScriptedRandom random;
  RecordedLog log;
  services::LocalHttp wire;
  HeadlessDevice device;
  AnyPictures pictures;
  BlockFonts fonts;
  Platform platform{settings, store, audio, clock, random, log, wire, device, pictures, fonts};
  std::optional<OnlineClients> clients;
  std::unique_ptr<Game> game;

  Ref<Text> status, timer, spinWin, rankText, scoreText;
  Ref<Object> scoreGate, rankGate, takingPart, joined, bonusMarker, vipMarker, rankBusy,
      refreshGate;
};
