#pragma once

#include <optional>
#include <string>
#include <string_view>

// With thousands separators, halves rounded away from zero: "1,234,568". The format "n0".
std::string AmountText(double amount, int decimals = 0);
// The shortest plain form, without separators or exponent, to four decimals: "0.9", "4500".
std::string PlainText(double number);
// With thousands separators and the decimals that it has, to four: "5,600,000", "0.25", "1,234.5".
// For amounts that may hold a part of a coin, such as a bet of 0.25 a line.
std::string ExactAmountText(double amount);

// A whole number with optional sign and surrounding blanks; none for anything else.
std::optional<int> ParseInt(std::string_view text);
// A finite number, thousands separators allowed; none for anything else.
std::optional<double> ParseNumber(std::string_view text);

// Truncates, and stops at the limits of an int.
int SaturatedInt(double number);
