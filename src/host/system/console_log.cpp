/*
 * Passes engine log lines to an spdlog logger that prints them in colour with the time; the sink's
 * own lock lets several threads write.
 */
#include "host/system/console_log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace {

spdlog::level::level_enum ToSpdlog(EngineLog::Level level) {
  constexpr std::array kLevels{spdlog::level::info, spdlog::level::warn, spdlog::level::err};
  // The level serves as an index, so its values must run from 0 in this order.
  return kLevels[static_cast<int>(level)];
}

}  // namespace

ConsoleLog::ConsoleLog(Level least)
    : logger_(std::make_unique<spdlog::logger>(
          "zevor", std::make_shared<spdlog::sinks::stderr_color_sink_mt>())) {
  logger_->set_pattern("%T.%e %^%l%$: %v");
  logger_->set_level(ToSpdlog(least));
}

// Defined here because the header only declares spdlog::logger, and unique_ptr needs the whole
// type to delete it.
ConsoleLog::~ConsoleLog() = default;

void ConsoleLog::Write(Level level, std::string_view line) {
  logger_->log(ToSpdlog(level), spdlog::string_view_t{line.data(), line.size()});
}
