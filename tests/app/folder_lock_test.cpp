/*
 * Checks that one data folder serves one game at a time, and what a second start does about it.
 * The tests start real game processes on a temporary folder, or play the holder in this process
 * where the window's state has to be read. They judge by the lock file, the processes' logs and
 * exits, and a snapshot of the folder that a refused start must leave unchanged. The last tests
 * cover the socket behind the knock and the window that says the folder is in use.
 */
#include "app/folder_lock.h"

#include <QtTest/qtest_gui.h>
#include <gmock/gmock.h>
#include <signal.h>

#include <QCryptographicHash>
#include <QDir>
#include <QGuiApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QQuickItem>
#include <QThread>

#include <thread>

#include "app/folder_in_use.h"
#include "app/front_door.h"
#include "app/game_window.h"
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
    // The first line of the file is the process id. A file that is still empty gives 0, as atol
    // finds no digits, so a waiting test simply goes on polling.
    return std::atol(text.substr(0, text.find('\n')).c_str());
  }
  void WaitForHolder(pid_t process) const {
    for (auto waited = 0ms; Holder() != process; waited += 50ms) {
      // A fatal assertion leaves only this helper; the test that called it is marked as failed but
      // runs on.
      ASSERT_LT(waited, 30s) << "the game never took the folder";
      std::this_thread::sleep_for(50ms);
    }
  }
  /// What is in the folder, and when each was last written.
  std::vector<std::pair<Path, std::filesystem::file_time_type>> Files() const {
    std::vector<std::pair<Path, std::filesystem::file_time_type>> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data.path)) {
      found.emplace_back(entry.path(), entry.last_write_time());
    }
    // The directory iterator promises no order, so two snapshots can be compared only once sorted.
    std::ranges::sort(found);
    return found;
  }
  /// Runs this process's window events until `done` holds, for at most that long.
  static bool Until(const std::function<bool()>& done, std::chrono::milliseconds longest = 30s) {
    for (auto waited = 0ms; !done(); waited += 10ms) {
      if (waited > longest) return false;
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
      // processEvents returns at once when nothing is pending, so without this pause the time
      // counted would run far ahead of the clock.
      std::this_thread::sleep_for(10ms);
    }
    return true;
  }

  TempFolder data;
  TempFolder logs;
  // Declared after `data`, because its initialiser reads data.path.
  const Path lock = data.path / "vantrell.lock";
};

TEST_F(FolderLockTest,
       ASecondStartBringsTheGameThatHasTheFolderToTheFrontAndADeadOnesLockIsTakenOver) {
  ChildProcess first(Game(), logs.path / "first");
  // An old lock must still count as held while its process lives, and any rewrite of it would show
  // up as a newer time.
  WaitForHolder(first.Id());
  // As after an hour of play.
  last_write_time(lock, std::filesystem::file_time_type::clock::now() - 1h);
  const auto before = Files();

  ChildProcess second(Game(), logs.path / "second");
  EXPECT_EQ(second.EndsWithin(30s), true);
  EXPECT_THAT(ReadFile(logs.path / "second"),
              HasSubstr(fmt::format("another game (process {}) is using", first.Id())));
  EXPECT_EQ(Files(), before) << "the second game wrote in the folder";
  // EndsWithin gives nullopt for a process that is still running.
  EXPECT_EQ(first.EndsWithin(0ms), std::nullopt) << "the first game goes on";
  EXPECT_THAT(ReadFile(logs.path / "first"), HasSubstr("brought the window to the front"));

  const pid_t killed = first.Id();
  // SIGKILL cannot be caught, so the game has no chance to remove its lock, as after a crash.
  first.Finish(SIGKILL);
  ASSERT_EQ(Holder(), killed) << "a killed game leaves its lock behind";
  ChildProcess third(Game(), logs.path / "third");
  WaitForHolder(third.Id());
  // Taking the folder is not enough: the third game must also stay up with it.
  EXPECT_EQ(third.EndsWithin(500ms), std::nullopt);
  // And it answers where the killed game did.
  ChildProcess fourth(Game(), logs.path / "fourth");
  EXPECT_EQ(fourth.EndsWithin(30s), true);
  EXPECT_THAT(ReadFile(logs.path / "third"), HasSubstr("brought the window to the front"));
}

TEST_F(FolderLockTest, TheWindowOfTheGameThatHasTheFolderComesBackFromBehindAndFromTheTaskbar) {
  StartOffscreenQt();
  const FolderLock held(data.path);
  ASSERT_EQ(held.Refusal(), "");
  Platform platform({.dataFolder = data.path});
  Director director(platform);
  GameWindow window(director, platform.assetsFolder);
  QQuickView& view = window.View();
  view.show();
  // The holder lives in this process so that its window can be inspected. The door is served by
  // this thread's event loop, which is why the waits below go through Until rather than block.
  const FrontDoor door(data.path, view);
  QWindow other;
  const auto before = Files();

  for (const bool minimized : {false, true}) {
    other.show();
    other.requestActivate();
    // The first round leaves the window merely behind `other`, the second puts it in the taskbar
    // as well. `other` must be active first, or the window's becoming active would prove nothing.
    if (minimized) view.showMinimized();
    ASSERT_TRUE(Until([&] { return other.isActive(); }));

    ChildProcess second(Game(), logs.path / "second");
    ASSERT_TRUE(Until([&] { return view.isActive(); })) << "minimized: " << minimized;
    EXPECT_FALSE(view.windowStates() & Qt::WindowMinimized);
    EXPECT_TRUE(view.isVisible());
    EXPECT_EQ(second.EndsWithin(30s), true);
  }
  EXPECT_EQ(Files(), before) << "the second game wrote in the folder";
}

TEST_F(FolderLockTest, WhereTheGameThatHasTheFolderCannotBeReachedASecondStartSaysSoInAWindow) {
  // A game that holds the folder and answers no knock, like one that is stuck.
  const FolderLock held(data.path);
  ASSERT_EQ(held.Refusal(), "");
  const auto before = Files();

  ChildProcess second(Game(), logs.path / "second");
  const auto told = [&] {
    return ReadFile(logs.path / "second").find("says so in its own window") != std::string::npos;
  };
  for (auto waited = 0ms; !told(); waited += 50ms) {
    ASSERT_LT(waited, 30s) << "it never showed its window";
    // Serves as the loop's pause too, and stops at once with the log if the process ends instead
    // of showing its window.
    ASSERT_EQ(second.EndsWithin(50ms), std::nullopt) << ReadFile(logs.path / "second");
  }
  EXPECT_EQ(second.EndsWithin(1s), std::nullopt) << "it shows its window until it is closed";
  EXPECT_THAT(ReadFile(logs.path / "second"),
              HasSubstr(fmt::format("another game (process {}) is using", getpid())));
  EXPECT_EQ(Files(), before) << "the second game wrote in the folder";
}

TEST_F(FolderLockTest, ASocketThatAnotherUserPutsInTheSharedTemporaryFolderAnswersNoKnock) {
  StartOffscreenQt();
  // Anyone can work out the name of a folder's door and take it first where all may write.
  const QByteArray hash = QCryptographicHash::hash(
      QByteArray::fromStdString(std::filesystem::weakly_canonical(data.path).string()),
      QCryptographicHash::Sha256);
  // The first 16 bytes of the hash give 32 hex digits. This recipe must stay in step with
  // FrontDoor's, since Knock would also return false if the squatter listened on a name that
  // nobody calls.
  const QString taken =
      QDir::tempPath() + "/vantrell-" + QString::fromLatin1(hash.left(16).toHex());
  std::unique_ptr<QThread> squatter(QThread::create([&] {
    // Made inside the thread, as a Qt object belongs to the thread that creates it. The waitFor
    // calls then do their work without an event loop.
    QLocalServer server;
    server.setSocketOptions(QLocalServer::WorldAccessOption);
    ASSERT_TRUE(server.listen(taken)) << server.errorString().toStdString();
    // Gives up after 3 seconds, so the thread ends even when Knock turns away without connecting.
    if (!server.waitForNewConnection(3000)) return;
    QLocalSocket* caller = server.nextPendingConnection();
    caller->write("opened\n");
    caller->waitForBytesWritten(1000);
    caller->waitForDisconnected(3000);
  }));
  squatter->start();
  std::this_thread::sleep_for(100ms);  // while it starts listening

  EXPECT_FALSE(FrontDoor::Knock(data.path)) << "the second start would show nothing";
  // The thread reads `taken` by reference and must be over before the test's locals go.
  squatter->wait();
}

/// The texts that a window shows, in the order of its items.
std::vector<std::string> TextsIn(QQuickItem& item) {
  std::vector<std::string> texts;
  // What lies inside a hidden item is not shown either, so the whole branch is skipped.
  if (!item.isVisible()) return texts;
  // Asks by class name, which needs none of Qt's private headers.
  if (item.inherits("QQuickText")) texts.push_back(item.property("text").toString().toStdString());
  for (QQuickItem* child : item.childItems())
    std::ranges::move(TextsIn(*child), std::back_inserter(texts));
  return texts;
}

TEST(FolderInUseWindowTest, SaysWhoseTheFolderIsInTheGamesWordsAndClosesByItsButtonOrTheBackKey) {
  StartOffscreenQt();
  // Each way of closing needs a fresh window, as the first one closes it.
  for (const bool byButton : {true, false}) {
    FolderInUseWindow window(InstalledAssets(), 4321);
    QQuickView& view = window.View();
    view.resize(405, 810);
    window.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    const std::vector<std::string> texts = TextsIn(*view.rootObject());
    EXPECT_THAT(texts, testing::Contains("游戏已经开着"));
    EXPECT_THAT(texts, testing::Contains(HasSubstr("另一个游戏窗口（进程 4321）正在用这份存档")));
    EXPECT_THAT(texts, testing::Contains("关闭"));
    // Saves a picture only when the variable names a folder, and once rather than in both rounds.
    if (const char* shots = std::getenv("VANTRELL_SHOTS"); shots && byButton) {
      view.grabWindow().save(QString::fromStdString((Path(shots) / "folder_in_use.png").string()));
    }

    if (byButton) {
      QQuickItem* button = nullptr;
      const std::function<void(QQuickItem&)> find = [&](QQuickItem& item) {
        // The search does not stop at a match, so with several buttons the last one in item order
        // would be clicked.
        if (item.inherits("QQuickAbstractButton")) button = &item;
        for (QQuickItem* child : item.childItems()) find(*child);
      };
      find(*view.rootObject());
      ASSERT_NE(button, nullptr);
      QTest::mouseClick(&view, Qt::LeftButton, {},
                        button->mapToScene({button->width() / 2, button->height() / 2}).toPoint());
    } else {
      QTest::keyClick(&view, Qt::Key_Escape);
    }
    // Closing may take a few turns of the event loop, so this keeps events running for up to 2
    // seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !view.isVisible(); }, 2000))
        << "by button: " << byButton;
  }
}

}  // namespace
}  // namespace vantrell
