/*
 * Splits a line into typed arguments by eating it from the left. The constructor cuts off the
 * comment and the outer blanks, Word takes the next word from the front, and the number and switch
 * readers convert what Word returns or throw a Failure. What remains is a view into the caller's
 * line, so that line has to outlive the object.
 */
#include "lab/script/arguments.h"

#include <utility>

#include "core/number_text.h"
#include "lab/failure.h"

namespace lab {
namespace {

constexpr std::string_view kBlanks = " \t\r";

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

// A '#' inside a text, as in "Rank #1", starts no comment.
Arguments::Arguments(std::string_view line) : rest_(Trimmed(line.substr(0, line.find(" # ")))) {}

std::size_t Arguments::Count() const {
  std::size_t count = 0;
  // Counting eats a copy, so the words are still there to be read.
  for (Arguments copy = *this; !copy.Empty(); copy.Word()) ++count;
  return count;
}

std::string Arguments::Word() {
  if (Empty()) throw Failure("an argument is missing");
  const std::string_view word = rest_.substr(0, rest_.find_first_of(kBlanks));
  // Trimming again keeps leading blanks out of rest_; with one there the next word would come out
  // empty.
  rest_ = Trimmed(rest_.substr(word.size()));
  return std::string{word};
}

double Arguments::Number() {
  const std::string word = Word();
  if (const auto number = ParseNumber(word)) return *number;
  throw Failure("\"" + word + "\" is not a number");
}

double Arguments::Amount() {
  const double number = Number();
  if (number < 0) throw Failure(PlainText(number) + " is negative");
  return number;
}

int Arguments::Whole() {
  const std::string word = Word();
  if (const auto number = ParseInt(word)) return *number;
  throw Failure("\"" + word + "\" is not a whole number");
}

bool Arguments::Switch() {
  const std::string word = Word();
  if (word != "on" && word != "off") throw Failure("\"" + word + "\" is neither on nor off");
  return word == "on";
}

std::string Arguments::Text() {
  // Emptying the rest marks the line as used up. A lone quote mark stays in the text, as a pair
  // needs two characters.
  const std::string_view text = std::exchange(rest_, {});
  const bool quoted = text.size() >= 2 && text.starts_with('"') && text.ends_with('"');
  return std::string{quoted ? text.substr(1, text.size() - 2) : text};
}

}  // namespace lab
