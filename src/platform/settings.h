#pragma once

#include <map>
#include <string>

// The advertising client's identifiers and units. Each controller has its own unit.
struct AdSettings {
  static constexpr int kDefaultMachine = 7;

  // The identifier with which a machine's scheduler prepares the client; a machine that has none
  // of its own uses machine 7's.
  std::map<int, std::string> machineIds{{7, "zevor.house.lantern-pond"}, {14, "zevor.house.m14"},
                                        {15, "zevor.house.m15"},         {16, "zevor.house.m16"},
                                        {17, "zevor.house.m17"},         {18, "zevor.house.m18"},
                                        {19, "zevor.house.m19"},         {20, "zevor.house.m20"},
                                        {21, "zevor.house.m21"},         {22, "zevor.house.m22"}};
  std::string schedulerUnit = "zevor.house.machine-break";  // the machines' own scheduler
  std::string simpleUnit = "zevor.house.simple";            // the minimal controller
  std::string liveDoorUnit = "zevor.house.live-door";       // the controller beside "Live"
  std::string rewardedUnit = "zevor.house.video";           // the single video offers
  std::string packsUnit = "zevor.house.video-packs";        // the offer of three packs

  const std::string& MachineId(int machine) const {
    const auto found = machineIds.find(machine);
    return found != machineIds.end() ? found->second : machineIds.at(kDefaultMachine);
  }
};

// What a notch, a camera or rounded corners may hide at the top and bottom of a tall phone's
// screen, in canvas units (the screen is 1,080 of them wide). On a screen taller than 9:16 the top
// bar and the deck stay this far inside its edges; up to 9:16 nothing moves.
struct ScreenSettings {
  static constexpr int kMost = 300;  // half of what a 9:21 screen has over 9:16

  int safeTop = 110;
  int safeBottom = 60;
};

// Every configured host, identifier and unit, each with a default that works.
struct Settings {
  // The service's address, without a closing slash. Left empty, the application runs the service
  // itself and fills this in before the game starts.
  std::string serviceUrl;

  // The service's plain pages, each a path from its address.
  std::string giftGatePage = "/CoupneGate.php";  // the gift gate and the online version
  std::string timerPage = "/timer.php";
  std::string rewardHourPage = "/testtest.php";  // the hour of day, from 1 to 24
  std::string utcTimePage = "/TimeService/TimeService.asmx/getUTCTime";
  std::string privacyPage = "/App-Privacy-PolicyZEvorNew.html";
  std::string scriptDeployment = "orvik-zevor";  // of the script that the login screen asks

  // The game's identifier in the application store, for the rating page.
  std::string appId = "org.orvikzevor.game";

  AdSettings ads;
  ScreenSettings screen;
};
