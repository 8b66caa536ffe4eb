// The log, and the guard that keeps a failing callback from ending the frame.
#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

namespace mergehold {

enum class LogLevel { Info, Warning, Error };

namespace Log {

void Write(LogLevel level, std::string_view message);

/// Messages below `level` are no longer printed. Recorders still receive them.
void PrintFrom(LogLevel level);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

}  // namespace Log

/// Keeps what is logged for as long as it lives.
class LogRecorder {
 public:
  LogRecorder();
  LogRecorder(const LogRecorder&) = delete;
  LogRecorder& operator=(const LogRecorder&) = delete;
  ~LogRecorder();

  const std::vector<std::string>& Messages(LogLevel level) const;
  /// Hands over the messages of a level and forgets them.
  std::vector<std::string> Take(LogLevel level);
  /// Whether a message of that level contains `text`.
  bool Has(LogLevel level, std::string_view text) const;

 private:
  friend void Log::Write(LogLevel, std::string_view);

  std::vector<std::string> messages_[3];
};

/// Runs `callback`. An exception that leaves it is logged, and the answer is false.
template <class Callback>
bool Guarded(Callback&& callback) {
  try {
    callback();
    return true;
  } catch (const std::exception& error) {
    Log::Write(LogLevel::Error, error.what());
    return false;
  }
}

}  // namespace mergehold
