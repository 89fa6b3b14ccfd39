#pragma once

#include <string>
#include <string_view>

class EngineLog {
 public:
  enum class Level { Information, Warning, Error };

  virtual ~EngineLog() = default;
  virtual void Write(Level level, std::string_view line) = 0;

  void Info(std::string_view line) { Write(Level::Information, line); }
  void Warning(std::string_view line) { Write(Level::Warning, line); }
  void Error(std::string_view line) { Write(Level::Error, line); }
};

// Text from outside (a web answer, a name) as it may go into a log line: every byte that is not
// printable ASCII written as \xNN, so that it can neither end the line, fake another one, nor
// steer a terminal; and at most `longest` bytes of it.
std::string Printable(std::string_view outside, std::size_t longest = 200);
