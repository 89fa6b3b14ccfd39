#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/clock.h"

namespace services {

// How fast one address may bring new players: a bucket of `perHour` that fills again at that rate.
// Addresses of IPv6 count by their first 64 bits, which one subscriber usually holds whole.
class Newcomers {
 public:
  Newcomers(const Clock& clock, int perHour) : clock_(clock), perHour_(perHour) {}

  // Takes one from the address's bucket; false when it is empty. The empty address is the
  // game's own, in the same process, and is never limited. Any number of threads may call it.
  bool Admit(std::string_view address);

 private:
  struct Bucket {
    double left = 0;
    Clock::UtcTime filled;  // when `left` was worked out
  };

  double Refilled(const Bucket& bucket, Clock::UtcTime now) const;
  void Forget(Clock::UtcTime now);

  const Clock& clock_;
  int perHour_;
  std::mutex inUse_;
  std::unordered_map<std::string, Bucket> buckets_;  // addresses with a bucket not full
};

// The part of an address that Newcomers and the connection limits count by.
std::string AddressGroup(std::string_view address);

}  // namespace services
