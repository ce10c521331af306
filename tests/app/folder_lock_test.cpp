#include <gmock/gmock.h>
#include <signal.h>

#include <thread>

#include "platform/platform.h"
#include "support/child_process.h"
#include "support/offscreen.h"
#include "support/temp_folder.h"

namespace vantrell {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

/// The game as a player starts it, with a window of its own, each on the same data folder.
class FolderLockTest : public testing::Test {
 protected:
  FolderLockTest() { UseOffscreenQt(); }

  std::vector<std::string> Game() const {
    return {InstalledProgram("vantrell"), "--data-dir", data.path.string()};
  }
  /// The process that the lock file names; 0 while there is none.
  long Holder() const {
    std::error_code ignored;
    if (!exists(lock, ignored)) return 0;
    const std::string text = ReadFile(lock);
    return std::atol(text.substr(0, text.find('\n')).c_str());
  }
  void WaitForHolder(pid_t process) const {
    for (auto waited = 0ms; Holder() != process; waited += 50ms) {
      ASSERT_LT(waited, 30s) << "the game never took the folder";
      std::this_thread::sleep_for(50ms);
    }
  }

  TempFolder data;
  TempFolder logs;
  const Path lock = data.path / "vantrell.lock";
};

TEST_F(FolderLockTest, ASecondGameOnAFolderInUseSaysSoAndStopsAndADeadOnesLockIsTakenOver) {
  ChildProcess first(Game(), logs.path / "first");
  WaitForHolder(first.Id());
  // As after an hour of play.
  last_write_time(lock, std::filesystem::file_time_type::clock::now() - 1h);
  const auto files = [&] {
    std::vector<std::pair<Path, std::filesystem::file_time_type>> found;
    for (const auto& entry : std::filesystem::directory_iterator(data.path)) {
      found.emplace_back(entry.path(), entry.last_write_time());
    }
    std::ranges::sort(found);
    return found;
  };
  const auto before = files();

  ChildProcess second(Game(), logs.path / "second");
  EXPECT_EQ(second.EndsWithin(30s), false);
  EXPECT_THAT(ReadFile(logs.path / "second"),
              HasSubstr(fmt::format("another game (process {}) is using", first.Id())));
  EXPECT_EQ(files(), before) << "the second game wrote in the folder";
  EXPECT_EQ(first.EndsWithin(0ms), std::nullopt) << "the first game goes on";

  const pid_t killed = first.Id();
  first.Finish(SIGKILL);
  ASSERT_EQ(Holder(), killed) << "a killed game leaves its lock behind";
  ChildProcess third(Game(), logs.path / "third");
  WaitForHolder(third.Id());
  EXPECT_EQ(third.EndsWithin(500ms), std::nullopt);
}

}  // namespace
}  // namespace vantrell
