#include "support/offscreen.h"

#include <QGuiApplication>

#include "app/game_window.h"
#include "support/temp_folder.h"

namespace vantrell {

void UseOffscreenQt() {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_QUICK_BACKEND", "software");
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
    static const TempFolder runtime;  // Qt warns where there is no desktop to provide one
    qputenv("XDG_RUNTIME_DIR", runtime.path.c_str());
  }
}

void StartOffscreenQt() {
  if (QCoreApplication::instance()) return;
  UseOffscreenQt();
  // Compiled QML is kept with the build that it belongs to.
  qputenv("QML_DISK_CACHE_PATH", (InstalledAssets() / "../../qml-cache").c_str());
  static int argc = 1;
  static char name[] = "vantrell-offscreen";
  static char* argv[] = {name, nullptr};
  new QGuiApplication(argc, argv);
  LogQtMessages();
}

}  // namespace vantrell
