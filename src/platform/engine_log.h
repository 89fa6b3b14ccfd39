#pragma once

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
