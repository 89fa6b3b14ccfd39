/*
 * Pairs a node of a parsed TOML tree with its dotted path, so that a bad value can be reported by
 * key. Indexing and listing make child fields; a missing key gives one with a null node, and the
 * error waits until a reader needs the value. Failed checks end in Refuse, which throws, so the
 * lines after a check rely on it.
 */
#include "slot/machine/toml_field.h"

#include <fmt/format.h>

#include <charconv>

#include "platform/ranges.h"
#include "slot/machine/machine_file.h"

void TomlField::Refuse(std::string_view problem) const {
  throw MachineFileError{file_, key_, problem};
}

const toml::node& TomlField::Node() const {
  if (!node_) Refuse("is missing");
  return *node_;
}

const toml::table& TomlField::Table() const {
  if (!Node().is_table()) Refuse("must be a table");
  return *node_->as_table();
}

TomlField TomlField::operator[](std::string_view key) const {
  return {file_, fmt::format("{}{}{}", key_, key_.empty() ? "" : ".", key), Table().get(key)};
}

void TomlField::AllowOnly(std::initializer_list<std::string_view> keys) const {
  for (const auto& entry : Table()) {
    const std::string_view key = entry.first.str();
    if (rng::find(keys, key) == keys.end()) (*this)[key].Refuse("is not a known key");
  }
}

std::vector<TomlField> TomlField::List(int fewest, int most) const {
  const toml::array* items = Node().as_array();
  if (!items || std::ssize(*items) < fewest || std::ssize(*items) > most) {
    Refuse(fewest == most ? fmt::format("must be a list of {}", most)
                          : fmt::format("must be a list of {} to {}", fewest, most));
  }
  std::vector<TomlField> fields;
  for (const toml::node& item : *items) {
    // The size is read before the push, so it is the item's own index: the first of symbols is
    // symbols[0].
    fields.push_back({file_, fmt::format("{}[{}]", key_, fields.size()), &item});
  }
  return fields;
}

int TomlField::Whole(int least, int most) const {
  // An exact read turns down 3.0 as well as text, and the range is checked in 64 bits before the
  // cast to int.
  const auto value = Node().value_exact<std::int64_t>();
  if (!value || *value < least || *value > most) {
    Refuse(fmt::format("must be a whole number from {} to {}", least, most));
  }
  return static_cast<int>(*value);
}

double TomlField::Positive() const {
  // A whole number such as 2 passes too; a text becomes 0 and is refused. TOML can also write inf
  // and nan.
  const double value = Node().value_or(0.0);
  if (!std::isfinite(value) || value <= 0) Refuse("must be a number above 0");
  return value;
}

std::string TomlField::Text() const {
  std::string text = Node().value_or(std::string{});
  if (text.empty()) Refuse("must be a text");
  return text;
}

Color TomlField::HexToColor() const {
  const std::string text = Text();
  const char* end = text.data() + text.size();
  std::uint32_t rgb = 0;
  // The parse has to reach the end: #12g456 stops at the g and is refused.
  if (text.size() != 7 || text[0] != '#' || std::from_chars(&text[1], end, rgb, 16).ptr != end) {
    Refuse("must be a colour such as \"#ff8800\"");
  }
  return Rgb(rgb);
}

bool TomlField::Flag() const {
  if (node_ && !node_->is_boolean()) Refuse("must be true or false");
  return node_ && node_->value_or(false);
}

int TomlField::IndexIn(std::span<const std::string_view> names) const {
  const auto found = rng::find(names, Text());
  if (found == names.end()) Refuse(fmt::format("must be one of {}", fmt::join(names, ", ")));
  return static_cast<int>(found - names.begin());
}
