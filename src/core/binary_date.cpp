/*
 * Turns local times into decimal tick counts and back, taking only text that is wholly a number
 * within the years 1 to 9999.
 */
#include "core/binary_date.h"

#include <charconv>
#include <cstdint>

namespace {

using namespace std::chrono;
using Ticks = duration<std::int64_t, std::ratio<1, 10'000'000>>;

constexpr local_days kFirstDay{year{1} / 1 / 1};
constexpr Ticks kAllTime = local_days{year{10'000} / 1 / 1} - kFirstDay;

}  // namespace

std::string BinaryDateText(Clock::LocalTime time) {
  return std::to_string(Ticks{time - kFirstDay}.count());
}

std::optional<Clock::LocalTime> ParseBinaryDate(std::string_view text) {
  std::int64_t ticks = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, ticks);
  // Empty text, trailing characters and overflow are refused, and so is 0, the first instant
  // itself.
  if (error != std::errc{} || stop != end || ticks <= 0 || ticks >= kAllTime.count()) {
    return std::nullopt;
  }
  // Ten ticks make a microsecond, so 19 ticks come back as 1 microsecond.
  return kFirstDay + floor<microseconds>(Ticks{ticks});
}
