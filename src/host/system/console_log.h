#pragma once

#include <memory>

#include "platform/engine_log.h"

namespace spdlog {
class logger;
}

// Writes to standard error, from any thread.
class ConsoleLog : public EngineLog {
 public:
  // Lines below `least` are dropped.
  explicit ConsoleLog(Level least = Level::Information);
  ~ConsoleLog() override;

  void Write(Level level, std::string_view line) override;

 private:
  std::unique_ptr<spdlog::logger> logger_;
};
