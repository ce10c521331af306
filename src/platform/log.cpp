/*
 * Sends each line to the newest living `LogCapture`, or to standard error when there is none.
 * Captures form a stack through `outer`: a new one takes over and its destructor puts back the one
 * before, so they must end in the reverse order of their making. One mutex guards the current
 * capture and the lists of lines.
 */
#include "platform/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <mutex>
#include <utility>

namespace vantrell {
namespace {

std::mutex captureLock;
LogCapture* capture = nullptr;

spdlog::logger& Logger() {
  static spdlog::logger logger("vantrell", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
  return logger;
}

}  // namespace

void WriteLog(LogLevel level, const std::string& line) {
  const bool error = level == LogLevel::kError;
  const std::scoped_lock lock(captureLock);
  if (capture) {
    (error ? capture->errors : capture->infos).push_back(line);
  } else {
    Logger().log(error ? spdlog::level::err : spdlog::level::info, line);
  }
}

LogCapture::LogCapture() {
  const std::scoped_lock lock(captureLock);
  outer = std::exchange(capture, this);
}

LogCapture::~LogCapture() {
  const std::scoped_lock lock(captureLock);
  capture = outer;
}

std::vector<std::string> LogCapture::TakeErrors() {
  const std::scoped_lock lock(captureLock);
  return std::exchange(errors, {});
}

std::vector<std::string> LogCapture::TakeInfos() {
  const std::scoped_lock lock(captureLock);
  return std::exchange(infos, {});
}

}  // namespace vantrell
