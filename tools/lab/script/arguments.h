#pragma once

#include <string>
#include <string_view>

namespace lab {

// The words of one line of a script, read from left to right. What is missing or malformed throws.
class Arguments {
 public:
  explicit Arguments(std::string_view line);

  bool Empty() const { return rest_.empty() || rest_.starts_with('#'); }
  std::size_t Count() const;

  std::string Word();
  double Number();
  // A number that is not negative.
  double Amount();
  int Whole();
  // "on" or "off".
  bool Switch();
  // The rest of the line, without the quotes around it if it has any.
  std::string Text();

 private:
  std::string_view rest_;
};

}  // namespace lab
