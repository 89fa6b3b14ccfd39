/*
 * Makes outside text fit for a log line by escaping and cutting it.
 */
#include "platform/engine_log.h"

#include <fmt/format.h>

std::string Printable(std::string_view outside, std::size_t longest) {
  std::string printable;
  for (const char c : outside.substr(0, longest)) {
    const auto byte = static_cast<unsigned char>(c);
    // The backslash is escaped too, so a literal \x0a in the input cannot pass for an escaped
    // newline.
    if (byte >= 0x20 && byte < 0x7f && byte != '\\') {
      printable += c;
    } else {
      printable += fmt::format("\\x{:02x}", byte);
    }
  }
  if (outside.size() > longest) printable += fmt::format("... ({} bytes)", outside.size());
  return printable;
}
