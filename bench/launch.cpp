// Launch time, memory and idle load, each in a process of its own.

#include <fmt/format.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "budget.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "support/child_process.h"
#include "support/offscreen.h"
#include "support/player.h"
#include "support/temp_folder.h"

namespace vantrell {
namespace {

/// A program that has been started and has drawn its first frame.
class Launched {
 public:
  // The time runs from before the child starts until its first line is read, so it includes
  // loading the program.
  explicit Launched(std::vector<std::string> command) {
    command[0] = InstalledProgram(command[0]);
    milliseconds = Milliseconds([&] {
      if (process.emplace(command).ReadLine().empty())
        throw FileError(command[0] + " drew nothing");
    });
  }

  double Megabytes() const {
    // The second word of `statm` is the resident size in pages: 25,000 pages of 4,096 bytes give
    // 102.4 MB.
    const std::string pages = ReadFile(fmt::format("/proc/{}/statm", process->Id()));
    return *ParseInt(Words(pages).at(1)) * static_cast<double>(getpagesize()) / 1e6;
  }

  /// The percentage of one core that it uses, once its toasts have gone.
  double IdleLoad() const {
    using namespace std::chrono_literals;
    constexpr std::chrono::duration<double> kSpan = 4s;
    std::this_thread::sleep_for(2s);
    const double before = CpuSeconds();
    std::this_thread::sleep_for(kSpan);
    // CPU time over wall time: 0.04 s used in the 4 s gives 1.
    return (CpuSeconds() - before) / kSpan.count() * 100;
  }

  double milliseconds = 0;

 private:
  double CpuSeconds() const {
    clockid_t clock{};
    timespec used{};
    // This clock counts the CPU time of all threads of the child.
    clock_getcpuclockid(process->Id(), &clock);
    clock_gettime(clock, &used);
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
  }

  // Optional, so that the constructor can start it inside the timed work.
  std::optional<ChildProcess> process;
};

// Leaves a quick save in `folder` for the launches that load a slot. The player is destroyed on
// return, before another process opens the folder.
void SaveAGame(const Path& folder) {
  Player player({.dataFolder = folder}, Player::Mode::kDirect);
  player.Tap("新的江湖");
  player.Tap("跳过剧情");
  player.Wait(4);
  player.Tap("返回");
  player.Tap("更多");
  player.Tap("快速存档");
}

void MeasureLaunch() {
  UseOffscreenQt();
  const TempFolder data;
  SaveAGame(data.path);
  const std::vector<std::string> empty = {"vantrell-bench-floor"};
  const std::vector<std::string> title = {"vantrell-bench-game", data.path};
  const std::vector<std::string> slot = {"vantrell-bench-game", data.path, "load"};
  const auto time = [](const auto& command) {
    // Each run starts a new process, and its `Launched` is destroyed before the next begins.
    return Median(11, [&] { return Launched(command).milliseconds; });
  };

  const double floor = time(empty);
  Report({"launch to the title", "ms", time(title), floor, 2});
  Report({"launch into a loaded slot", "ms", time(slot), floor, 5});
  const Launched home(slot);
  // Measured before the memory, which is thus read at least six seconds after the first frame.
  const double load = home.IdleLoad();
  Report({"memory at home", "MB", home.Megabytes(), Launched(empty).Megabytes(), 2.5});
  // With a floor of 100, the ratio 0.02 allows 2% of a core, or 0.08 s of CPU time in the 4 s.
  Report({"load while nothing moves, of one core", "%", load, 100, 0.02});
}

const Benchmark kLaunch("launch", MeasureLaunch);

}  // namespace
}  // namespace vantrell
