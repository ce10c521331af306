/*
 * Parses the command line, takes the lock on the data folder and then runs the game, turns to the
 * game that holds the folder, or prints why it refuses. The objects in main are made in the order
 * in which they need each other and go in reverse, so the platform outlives Qt's application and
 * the lock is held until both are gone. A refusal or a FileError ends with status 1.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <QGuiApplication>

#include "app/folder_in_use.h"
#include "app/folder_lock.h"
#include "app/front_door.h"
#include "app/game_window.h"
#include "app/qt_network.h"
#include "core/version.h"
#include "platform/log.h"
#include "platform/numbers.h"

namespace {

using namespace vantrell;

// Asked before a QGuiApplication is made, which would abort the process if it found no display.
// QT_QPA_PLATFORM counts too, since it can name a platform that needs none, such as offscreen.
bool HasDisplay() {
  return !qEnvironmentVariableIsEmpty("DISPLAY") ||
         !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
         !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

int Refuse(std::string_view why) {
  fmt::print(stderr, "vantrell: {}\n", why);
  return 1;
}

/// A start on a data folder that another game has: that game's window comes to the front or,
/// where it cannot be reached, a window of this one says so. Nothing of the folder is read.
int TurnToTheGameInUse(const FolderLock& lock, const Path& folder, char** argv) {
  fmt::print(stderr, "vantrell: {}\n", lock.Refusal());
  if (!HasDisplay()) return 1;
  LogQtMessages();
  // Qt keeps a reference to this count, so it must outlive the application; at 1, Qt sees the
  // program's name but not the game's own options.
  int qtArgc = 1;
  const QGuiApplication application(qtArgc, argv);
  if (FrontDoor::Knock(folder)) return 0;
  LogInfo("the game that has the folder does not answer, so this one says so in its own window");
  FolderInUseWindow window(InstalledAssets(), lock.Holder());
  window.Show();
  QGuiApplication::exec();
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  LaunchOptions options;
  CLI::App commandLine("Vantrell, a martial-arts role-playing game.");
  commandLine.add_option("--data-dir", options.dataFolder, "Where saves and preferences are kept");
  commandLine.add_option("--settings", options.settingsFile,
                         "Settings that replace the shipped ones");
  commandLine.set_version_flag("--version", "Vantrell " + General(gameversion));
  CLI11_PARSE(commandLine, argc, argv);

  try {
    // Before anything there is read.
    const Path folder = DataFolderOf(options);
    const FolderLock lock(folder);
    // Asked before Refusal, which is filled in this case as well and would end the start with a
    // mere message.
    if (lock.Holder() != 0) return TurnToTheGameInUse(lock, folder, argv);
    if (!lock.Refusal().empty()) return Refuse(lock.Refusal());
    Platform platform(options);
    if (!HasDisplay())
      return Refuse("there is no display to open a window on; start it from a desktop");

    LogQtMessages();
    int qtArgc = 1;
    const QGuiApplication application(qtArgc, argv);
    platform.network = std::make_unique<QtNetwork>(platform);
    Director director(platform);
    GameWindow window(director, platform.assetsFolder);
    window.Run();
    const FrontDoor door(folder, window.View());
    return QGuiApplication::exec();
  } catch (const FileError& error) {
    return Refuse(error.what());
  }
}
