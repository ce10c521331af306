#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

// The developers' log, on standard error. The player's message log is `Feedback::MessageShow`.
namespace vantrell {

enum class LogLevel { kInfo, kError };

void WriteLog(LogLevel level, const std::string& line);

/// Something worth knowing, such as a refused request.
template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::kInfo, fmt::format(format, std::forward<Args>(args)...));
}

/// A fault in content, files or code. A test that causes one fails unless it expects it.
template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::kError, fmt::format(format, std::forward<Args>(args)...));
}

/// While one lives, log lines go to it instead of standard error.
class LogCapture {
 public:
  LogCapture();
  LogCapture(const LogCapture&) = delete;
  ~LogCapture();

  /// The lines since the last call.
  std::vector<std::string> TakeErrors();
  std::vector<std::string> TakeInfos();

 private:
  friend void WriteLog(LogLevel level, const std::string& line);

  LogCapture* outer;
  std::vector<std::string> errors;
  std::vector<std::string> infos;
};

}  // namespace vantrell
