/*
 * Decides from the bytes received so far whether a connection holds a whole request, needs more,
 * or must be refused. FrameOf checks the limits on the head first, then walks its lines and copies
 * them without any Expect header, and last cuts the body to its Content-Length. It keeps no state,
 * so its caller passes everything since the connection began each time. RefusalAnswer turns a
 * status and a reason into the complete HTTP answer.
 */
#include "services/request_frame.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <utility>

#include "platform/ranges.h"

namespace services {
namespace {

constexpr std::string_view kLineEnd = "\r\n", kHeadEnd = "\r\n\r\n";

bool SameWord(std::string_view a, std::string_view b) {
  // The casts matter: std::tolower is undefined for a negative char, and the caller may send bytes
  // above 127.
  return rng::equal(a, b, [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

RequestFrame Refused(int status, std::string reason) {
  return {.state = RequestFrame::State::Refused, .status = status, .reason = std::move(reason)};
}

std::string_view StatusText(int status) {
  switch (status) {
    case 400:
      return "Bad Request";
    case 408:
      return "Request Timeout";
    case 411:
      return "Length Required";
    case 413:
      return "Payload Too Large";
    case 429:
      return "Too Many Requests";
    case 431:
      return "Request Header Fields Too Large";
    case 503:
      return "Service Unavailable";
    default:
      return "Refused";
  }
}

}  // namespace

RequestFrame FrameOf(std::string_view received, std::size_t largestBody) {
  const std::size_t headEnd = received.find(kHeadEnd);
  // Before the blank line has come, headEnd is npos and everything received counts as the head, so
  // the limits below also stop a head that never ends.
  const std::string_view head = received.substr(0, std::min(headEnd, received.size()));
  if (head.size() > kLargestHead) return Refused(431, "The headers are too long.");
  // Counted as they come, so that endless short lines are stopped as early as long ones.
  int lines = 0;
  for (std::size_t at = head.find(kLineEnd); at != head.npos; at = head.find(kLineEnd, at + 2)) {
    ++lines;
  }
  if (lines > kMostHeaderLines) return Refused(431, "There are too many headers.");
  if (headEnd == received.npos) return {};

  std::string request;
  std::size_t length = 0;
  bool awaitsContinue = false, counted = false;
  std::size_t lineStart = 0;
  // The last header has no line end inside `head`, so lineStart is then put one past the end to
  // stop the loop. With "GET / HTTP/1.1" and "A: b", `head` has 20 bytes and lineStart goes 0, 16,
  // 21.
  for (std::size_t lineEnd = head.find(kLineEnd); lineStart <= head.size();
       lineEnd = head.find(kLineEnd, lineStart)) {
    const std::string_view line =
        head.substr(lineStart, std::min(lineEnd, head.size()) - lineStart);
    const bool isRequestLine = lineStart == 0;
    lineStart = lineEnd == head.npos ? head.size() + 1 : lineEnd + 2;
    if (isRequestLine) {
      request.append(line).append(kLineEnd);
      continue;
    }
    const std::size_t colon = line.find(':');
    const std::string_view name = colon == line.npos ? "" : line.substr(0, colon);
    const std::string_view value = colon == line.npos ? "" : Trimmed(line.substr(colon + 1));
    if (SameWord(name, "Transfer-Encoding")) return Refused(411, "Send the body's Content-Length.");
    if (SameWord(name, "Content-Length")) {
      // A second one is refused even if it gives the same number, so there is never a choice
      // between two lengths.
      if (std::exchange(counted, true)) return Refused(400, "Send one Content-Length.");
      const auto read = std::from_chars(value.data(), value.data() + value.size(), length);
      // The number must fill the whole value: "12a" is read as 12 but stops before the "a", and
      // "-1" is not read at all. A number too large for size_t sets read.ec.
      if (read.ec != std::errc{} || read.ptr != value.data() + value.size() || value.empty()) {
        return Refused(400, "The Content-Length is not a number.");
      }
      if (length > largestBody) return Refused(413, "The body is too long.");
    }
    // Answered here, since the body is read here; the library must not answer it again.
    if (SameWord(name, "Expect")) {
      awaitsContinue = SameWord(value, "100-continue");
      continue;
    }
    request.append(line).append(kLineEnd);
  }
  const std::size_t bodyStart = headEnd + kHeadEnd.size();
  if (received.size() - bodyStart < length) {
    return {.awaitsContinue = awaitsContinue && received.size() == bodyStart};
  }
  // Each kept line already ends in a line end, so one more makes the blank line before the body.
  request.append(kLineEnd).append(received.substr(bodyStart, length));
  return {.state = RequestFrame::State::Whole, .request = std::move(request)};
}

// The reason goes into the JSON as it stands, so it must hold no quote, backslash or control
// character.
std::string RefusalAnswer(int status, std::string_view reason) {
  const std::string body = fmt::format(R"({{"error":"{}"}})", reason);
  return fmt::format(
      "HTTP/1.1 {} {}\r\nContent-Type: application/json\r\nContent-Length: {}\r\n"
      "Connection: close\r\n\r\n{}",
      status, StatusText(status), body.size(), body);
}

}  // namespace services
