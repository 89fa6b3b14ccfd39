#pragma once

#include <string>

// Every configured host, identifier and unit, each with a default that works.
struct Settings {
  // The service's address, without a closing slash. Left empty, the application runs the service
  // itself and fills this in before the game starts.
  std::string serviceUrl;
};
