#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/clock.h"

// A local time as it is stored: tenths of a microsecond since 1 January of the year 1, in decimal.
std::string BinaryDateText(Clock::LocalTime time);
// None when the text is no such time.
std::optional<Clock::LocalTime> ParseBinaryDate(std::string_view text);
