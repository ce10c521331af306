/*
 * Starts a program with a pipe on its standard input and another on its output, and reaps it once.
 * `process` is the shared state: whichever of Finish and EndsWithin collects the child sets it to
 * 0, so a later Finish, the destructor's included, does not signal an id that may by then belong
 * to another process.
 */
#include "support/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>
#include <utility>

#include "platform/files.h"

namespace vantrell {

ChildProcess::ChildProcess(std::vector<std::string> command, const Path& errors) {
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  int in[2] = {};
  int out[2] = {};
  // Close-on-exec leaves the child only the copies made below. If it inherited in[1], it would
  // hold its own input open and never see it end.
  if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0)
    throw FileError("cannot make a pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  if (!errors.empty()) {
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(),
                                     O_WRONLY | O_CREAT | O_APPEND, 0600);
  }
  const int fault =
      posix_spawnp(&process, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The child's ends are dropped here, or ReadLine would never reach the end of the output.
  close(in[0]);
  close(out[1]);
  input = in[1];
  output = out[0];
  if (fault) throw FileError("cannot start " + command[0]);
}

ChildProcess::~ChildProcess() {
  Finish(SIGKILL);
  close(input);
  close(output);
}

std::string ChildProcess::ReadLine() {
  std::string line;
  for (char c = 0; read(output, &c, 1) == 1 && c != '\n';) line += c;
  return line;
}

bool ChildProcess::Finish(int signal) {
  if (process == 0) return false;
  // The -1 left behind keeps the destructor from closing a descriptor number that has since been
  // reused.
  signal != 0 ? kill(process, signal) : close(std::exchange(input, -1));
  int status = -1;
  waitpid(std::exchange(process, 0), &status, 0);
  return status == 0;
}

std::optional<bool> ChildProcess::EndsWithin(std::chrono::milliseconds longest) {
  using namespace std::chrono_literals;
  // Looks before it checks the time, so even a limit of 0 polls once. A limit of 50ms polls at 0,
  // 20, 40 and 60.
  for (auto waited = 0ms;; waited += 20ms) {
    int status = -1;
    if (process != 0 && waitpid(process, &status, WNOHANG) == process) {
      process = 0;
      return status == 0;
    }
    if (waited >= longest) return std::nullopt;
    std::this_thread::sleep_for(20ms);
  }
}

}  // namespace vantrell
