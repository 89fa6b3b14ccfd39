#pragma once

#include <optional>
#include <string>

#include "platform/clock.h"

// "2026-03-02T09:00:00.0000000+01:00": the local time, then how far that is ahead of UTC.
std::string RoundTripText(Clock::UtcTime time, std::chrono::minutes utcOffset);
// The fraction may be left out, and the zone for UTC. None when the text is no such time.
std::optional<Clock::UtcTime> ParseRoundTrip(const std::string& text);
