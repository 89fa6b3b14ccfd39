#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace services {

// The limits that a request must keep before the HTTP library sees it.
inline constexpr std::size_t kLargestHead = 8192;  // bytes: the request line and the headers
inline constexpr int kMostHeaderLines = 32;

// What the bytes received so far on a connection make of its one request.
struct RequestFrame {
  enum class State {
    Partial,  // more must come
    Whole,    // `request` holds it
    Refused,  // to be answered with `status` and closed
  };
  State state = State::Partial;
  int status = 0;
  std::string reason;
  // Whole: the request as the library is to read it, the body counted by its Content-Length.
  std::string request;
  // The head is whole and asks to be told to go on before it sends its body.
  bool awaitsContinue = false;
};

// Looks at the start of a connection's bytes. A body needs its Content-Length, of at most
// `largestBody` bytes; what follows the request is not read.
RequestFrame FrameOf(std::string_view received, std::size_t largestBody);

// A short answer of our own, for what never reaches the library: closes the connection.
std::string RefusalAnswer(int status, std::string_view reason);

}  // namespace services
