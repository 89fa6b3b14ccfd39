#pragma once

#include <string>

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
};
