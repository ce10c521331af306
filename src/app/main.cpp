#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <QGuiApplication>

#include "app/folder_lock.h"
#include "app/game_window.h"
#include "app/qt_network.h"
#include "core/version.h"
#include "platform/numbers.h"

namespace {

bool HasDisplay() {
  return !qEnvironmentVariableIsEmpty("DISPLAY") ||
         !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
         !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

int Refuse(std::string_view why) {
  fmt::print(stderr, "vantrell: {}\n", why);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace vantrell;

  LaunchOptions options;
  CLI::App commandLine("Vantrell, a martial-arts role-playing game.");
  commandLine.add_option("--data-dir", options.dataFolder, "Where saves and preferences are kept");
  commandLine.add_option("--settings", options.settingsFile,
                         "Settings that replace the shipped ones");
  commandLine.set_version_flag("--version", "Vantrell " + General(gameversion));
  CLI11_PARSE(commandLine, argc, argv);

  try {
    // Before anything there is read.
    const FolderLock lock(DataFolderOf(options));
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
    return QGuiApplication::exec();
  } catch (const FileError& error) {
    return Refuse(error.what());
  }
}
