#pragma once

#include <toml++/toml.h>

#include <span>
#include <string>
#include <vector>

#include "platform/geometry.h"

// A value of a machine file that knows where it stands. Reading it as what it is not throws a
// MachineFileError that names the file and the key.
class TomlField {
 public:
  // Both must outlive the field and those taken from it.
  TomlField(std::string_view file, const toml::table& root) : TomlField(file, "", &root) {}

  explicit operator bool() const { return node_ != nullptr; }
  TomlField operator[](std::string_view key) const;
  // Refuses any other key of this table, so that a misspelt one is not passed over.
  void AllowOnly(std::initializer_list<std::string_view> keys) const;

  bool IsList() const { return node_ && node_->is_array(); }
  std::vector<TomlField> List(int fewest, int most) const;
  int Whole(int least, int most) const;
  double Positive() const;
  std::string Text() const;
  Color HexToColor() const;  // "#rrggbb"
  bool Flag() const;         // false when missing
  // `names` lists the enumeration's values in order.
  template <class Enum>
  Enum OneOf(std::span<const std::string_view> names) const {
    return static_cast<Enum>(IndexIn(names));
  }

  [[noreturn]] void Refuse(std::string_view problem) const;

 private:
  TomlField(std::string_view file, std::string key, const toml::node* node)
      : file_(file), key_(std::move(key)), node_(node) {}

  const toml::node& Node() const;
  const toml::table& Table() const;
  int IndexIn(std::span<const std::string_view> names) const;

  std::string_view file_;
  std::string key_;  // "symbols[2].reward"
  const toml::node* node_;
};
