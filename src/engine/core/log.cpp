/*
 * Sends each message, made into one line, to a console logger on stderr and to every LogRecorder
 * alive at that moment. Recorders register themselves on construction and leave on destruction,
 * and keep their lines by level until taken. Nothing here locks, so logging and recorders belong
 * on one thread.
 */
#include "engine/core/log.h"

#include <algorithm>
#include <utility>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include "engine/core/utf8.h"

namespace mergehold {
namespace {

spdlog::logger& Console() {
  static spdlog::logger console = [] {
    spdlog::logger logger("mergehold", std::make_shared<spdlog::sinks::stderr_color_sink_st>());
    logger.set_pattern("%H:%M:%S %^%l%$: %v");
    return logger;
  }();
  return console;
}

// Holds plain pointers and owns none of them. Being built on first use, it is ready even for a
// recorder made during static initialisation.
std::vector<LogRecorder*>& Recorders() {
  static std::vector<LogRecorder*> recorders;
  return recorders;
}

size_t IndexOf(LogLevel level) { return static_cast<size_t>(level); }

spdlog::level::level_enum ConsoleLevel(LogLevel level) {
  // Indexed by the level's number, as messages_ is, so the order must match the enumerators of
  // LogLevel.
  constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn,
                                                   spdlog::level::err};
  return kLevels[IndexOf(level)];
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
  // A message may quote a file's name or a server's words, whose newline would split the line and whose
  // escape sequence would reach the terminal as a command.
  const std::string line = OnOneLine(message);
  Console().log(ConsoleLevel(level), line);
  // Not subject to PrintFrom: a recorder also gets what the console leaves out.
  for (LogRecorder* recorder : Recorders()) recorder->messages_[IndexOf(level)].push_back(line);
}

void Log::PrintFrom(LogLevel level) { Console().set_level(ConsoleLevel(level)); }

LogRecorder::LogRecorder() { Recorders().push_back(this); }

LogRecorder::~LogRecorder() { std::erase(Recorders(), this); }

const std::vector<std::string>& LogRecorder::Messages(LogLevel level) const {
  return messages_[IndexOf(level)];
}

std::vector<std::string> LogRecorder::Take(LogLevel level) {
  // Leaves the level empty, so a second call returns just what was written since.
  return std::exchange(messages_[IndexOf(level)], {});
}

bool LogRecorder::Has(LogLevel level, std::string_view text) const {
  return std::ranges::any_of(Messages(level),
                             [&](const std::string& message) { return message.find(text) != message.npos; });
}

}  // namespace mergehold
