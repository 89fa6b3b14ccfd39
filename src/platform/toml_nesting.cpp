#include "platform/toml_nesting.h"

#include <algorithm>
#include <vector>

namespace {

// The end of the string that opens at `at` with `quote` (one mark, or three), or the text's end.
std::size_t StringEnd(std::string_view text, std::size_t at, std::string_view quote) {
  const bool escapes = quote.front() == '"';
  for (std::size_t next = at + quote.size(); next < text.size(); ++next) {
    if (escapes && text[next] == '\\') {
      ++next;
    } else if (text.substr(next, quote.size()) == quote) {
      return next + quote.size();
    } else if (quote.size() == 1 && text[next] == '\n') {
      return next;
    }
  }
  return text.size();
}

}  // namespace

int TomlNesting(std::string_view text) {
  std::vector<char> open;  // the brackets and braces not yet closed
  bool inKey = true;       // dots part the key
  int keyParts = 0, deepest = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    if (c == '"' || c == '\'') {
      const std::string_view triple = c == '"' ? R"(""")" : "'''";
      const bool isTriple = text.substr(at, 3) == triple;
      at = StringEnd(text, at, isTriple ? triple : triple.substr(0, 1)) - 1;
    } else if (c == '#') {
      at = std::min(text.find('\n', at), text.size()) - 1;
    } else if (c == '[' || c == '{') {
      open.push_back(c);
    } else if (c == ']' || c == '}') {
      if (!open.empty()) open.pop_back();
    } else if (c == '=') {
      inKey = false;
    } else if (c == '.' && inKey) {
      ++keyParts;
    }
    // A key starts a line, and each entry of an inline table.
    const bool inTable = !open.empty() && open.back() == '{';
    if ((c == '\n' && open.empty()) || (inTable && (c == '{' || c == ','))) {
      inKey = true;
      keyParts = 0;
    }
    deepest = std::max(deepest, static_cast<int>(open.size()) + keyParts);
  }
  return deepest;
}
