/*
 * Writes a time as local date, clock and UTC offset in fixed-width text, and reads such text back
 * into UTC.
 */
#include "shell/rewards/round_trip_date.h"

#include <fmt/format.h>

#include <regex>

using namespace std::chrono;

std::string RoundTripText(Clock::UtcTime time, minutes utcOffset) {
  // floor goes to the earlier midnight for times before 1970 too, which keeps the clock part from
  // turning negative.
  const auto midnight = floor<days>(time + utcOffset);
  const year_month_day date{midnight};
  const hh_mm_ss clock{time + utcOffset - midnight};
  const auto offset = abs(utcOffset).count();
  // The seventh digit of the fraction is a fixed 0, which the parser skips.
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:06}0{}{:02}:{:02}", int{date.year()},
                     unsigned{date.month()}, unsigned{date.day()}, clock.hours().count(),
                     clock.minutes().count(), clock.seconds().count(), clock.subseconds().count(),
                     utcOffset < 0min ? '-' : '+', offset / 60, offset % 60);
}

std::optional<Clock::UtcTime> ParseRoundTrip(const std::string& text) {
  enum Part { Year = 1, Month, Day, Hour, Minute, Second, Micro, Sign, ZoneHour, ZoneMinute };
  static const std::regex kForm{
      R"((\d{4})-(\d\d)-(\d\d)T(\d\d):(\d\d):(\d\d)(?:\.(\d{6})\d)?(?:Z|([+-])(\d\d):(\d\d))?\s*)"};
  std::smatch parts;
  if (!std::regex_match(text, parts, kForm)) return std::nullopt;
  // Groups left out of the text read as 0, so no zone means UTC.
  const auto number = [&](Part part) { return parts[part].matched ? std::stoi(parts[part]) : 0; };
  const year_month_day date = year{number(Year)} / number(Month) / number(Day);
  if (!date.ok()) return std::nullopt;
  const minutes offset = hours{number(ZoneHour)} + minutes{number(ZoneMinute)};
  // Local time less its offset is UTC: 09:00 at +01:00 becomes 08:00, and at -01:00 becomes 10:00.
  return sys_days{date} + hours{number(Hour)} + minutes{number(Minute)} + seconds{number(Second)} +
         microseconds{number(Micro)} - (parts[Sign] == "-" ? -offset : offset);
}
