/*
 * Turns amounts into text for labels and reads numbers back from text. The writers round, group
 * digits by commas and avoid a negative zero; ExactAmountText takes its count of decimals from
 * PlainText and leaves the rest to AmountText. The readers share Parse, which trims blanks and
 * accepts a text only as a whole, and they return nothing on failure instead of a default.
 */
#include "core/number_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <type_traits>

namespace {

// Reads a number as from_chars does. Not every standard library reads floating point that way, so
// a double goes through strtod after the checks that make it as strict: no sign of plus, no blank,
// no hexadecimal.
template <class Number>
std::from_chars_result ReadNumber(const char* first, const char* last, Number& number) {
  if constexpr (std::is_integral_v<Number>) {
    return std::from_chars(first, last, number);
  } else {
    // strtod needs a terminated string, which a view's range does not promise.
    const std::string text{first, last};
    const std::size_t digits = text.starts_with('-') ? 1 : 0;
    const bool refused = text.empty() || text[0] == '+' ||
                         std::isspace(static_cast<unsigned char>(text[0])) ||
                         text.compare(digits, 2, "0x") == 0 || text.compare(digits, 2, "0X") == 0;
    if (refused || (digits == 1 && (text.size() < 2 || text[1] == '+' ||
                                    std::isspace(static_cast<unsigned char>(text[1])))))
      return {first, std::errc::invalid_argument};
    char* end = nullptr;
    // strtod does not clear errno on success, so an old ERANGE would look like a failure of this
    // call.
    errno = 0;
    const double read = std::strtod(text.c_str(), &end);
    if (end == text.c_str()) return {first, std::errc::invalid_argument};
    const char* stop = first + (end - text.c_str());
    if (errno == ERANGE) return {stop, std::errc::result_out_of_range};
    number = read;
    return {stop, std::errc{}};
  }
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  // For a text of blanks alone the search returns npos; min turns that into the full length, and
  // the text becomes empty.
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  text = text.substr(0, text.find_last_not_of(kBlanks) + 1);
  // from_chars refuses a leading plus, so one is dropped; "+-5" keeps its plus and is refused.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number number{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = ReadNumber(text.data(), end, number);
  // Leftover characters refuse the text, so "12x" does not read as 12.
  if (error != std::errc{} || stop != end) return std::nullopt;
  return number;
}

}  // namespace

std::string AmountText(double amount, int decimals) {
  const double unit = std::pow(10.0, decimals);
  const double rounded = std::round(std::abs(amount) * unit) / unit;
  // Below 1e18 the value fits a long long; larger amounts are formatted as floating point.
  std::string text = decimals == 0 && rounded < 1e18
                         ? fmt::to_string(static_cast<long long>(rounded))
                         : fmt::format("{:.{}f}", rounded, decimals);
  // Works leftward from the point: 1234567 becomes 1234,567 and then 1,234,567.
  for (std::size_t digits = std::min(text.find('.'), text.size()); digits > 3; digits -= 3) {
    text.insert(digits - 3, 1, ',');
  }
  // The sign follows the rounded value, so -0.4 with no decimals gives "0".
  return amount < 0 && rounded != 0 ? "-" + text : text;
}

std::string PlainText(double number) {
  std::string text = fmt::format("{:.4f}", number);
  // The point stops the trimming, so 100 goes from "100.0000" to "100." and keeps its own zeros.
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text == "-0" ? "0" : text;
}

std::string ExactAmountText(double amount) {
  const std::string plain = PlainText(amount);
  const std::size_t point = plain.find('.');
  // For 1234.5 the plain text has 6 characters and its point at 4, which gives 1 decimal and
  // "1,234.5".
  return AmountText(amount,
                    point == std::string::npos ? 0 : static_cast<int>(plain.size() - point - 1));
}

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }

std::optional<double> ParseNumber(std::string_view text) {
  std::string digits{text};
  // Commas are dropped wherever they stand, so "1,000" reads as 1000; ParseInt refuses it.
  std::erase(digits, ',');
  const auto number = Parse<double>(digits);
  // The reader accepts "inf" and "nan" as numbers, so they are turned away here.
  return number && std::isfinite(*number) ? number : std::nullopt;
}

int SaturatedInt(double number) {
  using Limits = std::numeric_limits<int>;
  // NaN passes through clamp unchanged, and casting it to int is undefined.
  if (std::isnan(number)) return 0;
  return static_cast<int>(std::clamp<double>(number, Limits::min(), Limits::max()));
}
