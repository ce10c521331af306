#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "platform/files.h"

namespace vantrell {

/// A running program, with pipes for its input and output. It is killed with this object.
class ChildProcess {
 public:
  /// The first word is a path, or a name to look for in PATH. Throws `FileError`. With `errors`,
  /// its standard error is added to the end of that file.
  explicit ChildProcess(std::vector<std::string> command, const Path& errors = {});
  ChildProcess(const ChildProcess&) = delete;
  ~ChildProcess();

  pid_t Id() const { return process; }
  /// Waits for a line, and gives it without its end; empty when there is no more output.
  std::string ReadLine();
  /// Sends the signal or, without one, closes its input; then waits. Says whether it ended with
  /// status 0.
  bool Finish(int signal = 0);
  /// Waits at most that long for it to end by itself. Says whether it ended with status 0; empty
  /// while it runs.
  std::optional<bool> EndsWithin(std::chrono::milliseconds longest);

 private:
  pid_t process = 0;
  int input = -1;
  int output = -1;
};

}  // namespace vantrell
