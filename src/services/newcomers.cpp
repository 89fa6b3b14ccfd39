/*
 * Limits new players for each address group with a bucket that refills over time. Admit finds or
 * starts the group's bucket, tops it up to the present and takes one if a whole one is left.
 * Refilled only works out the level; Forget uses it to drop full buckets. Neither locks, so inUse_
 * must be held, as Admit does.
 */
#include "services/newcomers.h"

#include <arpa/inet.h>

#include <algorithm>
#include <array>
#include <cstdint>

namespace services {
namespace {

constexpr std::size_t kMostBuckets = 100'000;
constexpr std::size_t kIpv6Prefix = 8;  // bytes

}  // namespace

std::string AddressGroup(std::string_view address) {
  std::array<std::uint8_t, 16> bytes{};
  const std::string text{address};
  if (text.find(':') == text.npos || inet_pton(AF_INET6, text.c_str(), bytes.data()) != 1) {
    return text;
  }
  constexpr std::array<std::uint8_t, 12> kMappedIpv4{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};
  if (std::equal(kMappedIpv4.begin(), kMappedIpv4.end(), bytes.begin())) {
    return text.substr(text.rfind(':') + 1);
  }
  std::fill(bytes.begin() + kIpv6Prefix, bytes.end(), 0);
  std::array<char, INET6_ADDRSTRLEN> group{};
  inet_ntop(AF_INET6, bytes.data(), group.data(), group.size());
  return std::string{group.data()} + "/64";
}

double Newcomers::Refilled(const Bucket& bucket, Clock::UtcTime now) const {
  const double hours = std::chrono::duration<double, std::ratio<3600>>(now - bucket.filled).count();
  // With perHour_ at 6 and 2 left, half an hour gives min(6, 2 + 0.5 * 6) = 5. A clock that was
  // set back counts as no time passed.
  return std::min<double>(perHour_, bucket.left + std::max(0.0, hours) * perHour_);
}

// A full bucket is the same as none, so only those still filling are kept. Should more addresses
// than that be filling at once, all are forgotten: only such a flood blunts the limit.
void Newcomers::Forget(Clock::UtcTime now) {
  std::erase_if(buckets_,
                [&](const auto& entry) { return Refilled(entry.second, now) >= perHour_; });
  if (buckets_.size() >= kMostBuckets) buckets_.clear();
}

bool Newcomers::Admit(std::string_view address) {
  if (address.empty()) return true;
  const std::scoped_lock lock{inUse_};
  const Clock::UtcTime now = clock_.UtcNow();
  const std::string group = AddressGroup(address);
  auto found = buckets_.find(group);
  if (found == buckets_.end()) {
    // Forget has to run before the new bucket goes in: a new one is full, so it would be erased at
    // once.
    if (buckets_.size() >= kMostBuckets) Forget(now);
    found = buckets_.emplace(group, Bucket{static_cast<double>(perHour_), now}).first;
  }
  Bucket& bucket = found->second;
  bucket.left = Refilled(bucket, now);
  bucket.filled = now;
  if (bucket.left < 1) return false;
  bucket.left -= 1;
  return true;
}

}  // namespace services
