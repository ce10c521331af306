/*
 * Tests what is kept on disk: a file whose writer is killed, the preferences, the settings with
 * their error messages, and the device identifier. Each test has a temporary folder, and
 * Preferences and Platform are built anew for each call, as in a new run of the game.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/game_test.h"

namespace vantrell {
namespace {

class StorageTest : public ::testing::Test {
 protected:
  // Gives the message of the error raised by loading this text as the second settings file, or an
  // empty string if it loads.
  std::string SettingsFault(std::string_view own) const {
    WriteFile(folder.path / "own.toml", own);
    try {
      LoadSettings(InstalledAssets() / "settings.toml", folder.path / "own.toml");
    } catch (const FileError& error) {
      return error.what();
    }
    return "";
  }

  TempFolder folder;
};

TEST_F(StorageTest, AWriterThatIsKilledLeavesTheOldContentOrTheNew) {
  const Path file = folder.path / "MySave甲.json";
  const std::string contents[] = {std::string(900'000, 'a'), std::string(700'000, 'b')};
  WriteFile(file, contents[0]);
  for (int round = 0; round < 40; ++round) {
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    // Only the child, where fork returned 0, enters this loop, and it writes b, a, b and so on
    // until it is killed.
    for (int i = 1; writer == 0; i ^= 1) WriteFile(file, contents[i]);
    // The delay grows from 500 to 10,250 microseconds, so the kills fall at different points of a
    // write.
    usleep(500 + 250 * round);
    kill(writer, SIGKILL);
    // Once this returns the writer is gone and cannot touch the file while it is read.
    waitpid(writer, nullptr, 0);
    const std::string found = ReadFile(file);
    // Compared with == so that a failure prints the size and not 900,000 characters.
    ASSERT_TRUE(found == contents[0] || found == contents[1]) << found.size() << " bytes";
  }

  // The killed writers' drafts go with the next write, but not the draft of a writer that runs.
  const pid_t running = fork();
  ASSERT_GE(running, 0);
  if (running == 0) pause();
  // A draft's name ends in the process number of its writer, here a child that only pauses and so
  // still runs.
  const std::string ownDraft = fmt::format(".draft-{}", running);
  WriteFile(folder.path / ownDraft, "half");
  WriteFile(file, contents[0]);
  EXPECT_THAT(ListFiles(folder.path),
              ::testing::UnorderedElementsAre(file.filename().string(), ownDraft));
  kill(running, SIGKILL);
  waitpid(running, nullptr, 0);
}

TEST_F(StorageTest, PreferencesLastAndSurviveDamage) {
  const Path file = folder.path / "preferences.toml";
  Preferences(file).SetString("loadname", "引\"号\\ = 1");
  Preferences(file).SetInt("isload", 1);
  EXPECT_EQ(Preferences(file).GetString("loadname"), "引\"号\\ = 1");
  EXPECT_EQ(Preferences(file).GetInt("isload"), 1);

  LogCapture log;
  WriteFile(file, "isload = = 1");
  // A damaged file reads as one without the entry, and the error goes to the log.
  EXPECT_EQ(Preferences(file).GetInt("isload"), 0);
  EXPECT_THAT(log.TakeErrors(), Not(IsEmpty()));
}

TEST_F(StorageTest, ABadSettingIsNamedButNotQuoted) {
  EXPECT_EQ(SettingsFault(""), "");
  const std::string shortKey = SettingsFault("[files]\nkey = \"9 8 7\"");
  EXPECT_THAT(shortKey, ShowsAll("own.toml:2", "files.key", "32 digits"));
  EXPECT_THAT(shortKey, Not(Shows("9 8 7")));
  EXPECT_THAT(SettingsFault("[files]\nkye = 1"), Shows("files.kye is unknown"));
  EXPECT_THAT(SettingsFault("\n[files"), Shows("own.toml:2"));
}

TEST_F(StorageTest, TheDeviceIdentifierIsTheSameInEveryRun) {
  const std::string first = Platform({.dataFolder = folder.path}).DeviceIdentifier();
  EXPECT_EQ(first.size(), 32u);
  EXPECT_EQ(Platform({.dataFolder = folder.path}).DeviceIdentifier(), first);
}

}  // namespace
}  // namespace vantrell
