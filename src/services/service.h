#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "services/newcomers.h"

// The game's web service; docs/protocol.md describes what it speaks.
namespace services {

struct Request {
  std::string method;  // "GET" or "POST"
  std::string path;
  std::string body;
  std::string token;  // the bearer token, if any
  std::string peer;   // the caller's address; empty for the game in the same process
};

struct Response {
  int status = 200;
  std::string body;
  std::string contentType = "application/json";
};

// The service cannot start; the message names the file or the address at fault.
class ServiceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

using RandomBytes = std::function<void(std::span<std::uint8_t>)>;
void SecureRandomBytes(std::span<std::uint8_t> bytes);
// Guessable, so only for runs that must repeat.
RandomBytes SeededRandomBytes(std::uint64_t seed);

class Stores;

struct ServiceOptions {
  std::filesystem::path folder;    // of the database; left empty, nothing is kept
  std::shared_ptr<Stores> stores;  // in place of the folder's database, when given
  int gate = 112;                  // the game's current version, which is also the gift gate
  RandomBytes randomBytes = SecureRandomBytes;
  std::chrono::seconds tokenLifetime = std::chrono::hours{24};
  int newcomersPerHour = 60;  // players that one address may create, at most this many at once
};

class Api;

// Answers requests, whatever carries them.
class Service {
 public:
  static constexpr std::size_t kLargestBody = 4096;  // bytes

  Service(const Clock& clock, ServiceOptions options);
  ~Service();

  // Never throws. Any number of threads may call it.
  Response Handle(const Request& request);

 private:
  // An Api of its own for the caller, made on first need, up to the stores' connections.
  std::unique_ptr<Api> Borrow();
  void GiveBack(std::unique_ptr<Api> api);

  const Clock& clock_;
  ServiceOptions options_;  // its random bytes shared by every Api
  std::shared_ptr<Stores> stores_;
  Newcomers newcomers_;
  std::mutex apisInUse_;
  std::condition_variable apiFree_;
  std::vector<std::unique_ptr<Api>> idle_;
  int made_ = 0;
};

}  // namespace services
