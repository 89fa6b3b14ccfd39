/*
 * Formats a backend error as CRLF-ended lines, a detail reading like "Name => short | taken".
 */
#include "platform/backend_client.h"

#include <fmt/format.h>

std::string BackendError::Report() const {
  std::string report = message + "\r\n";
  for (const auto& [key, texts] : details) {
    report += fmt::format("{} => {}\r\n", key, fmt::join(texts, " | "));
  }
  return report;
}
