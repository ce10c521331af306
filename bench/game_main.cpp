// The game as the launch budgets start it: vantrell-bench-game DATA-FOLDER [load].
// It prints a line at the first frame of the title, or of the first slot, and runs until it is
// killed.

#include <QGuiApplication>

#include <cstdio>

#include "app/folder_lock.h"
#include "app/front_door.h"
#include "app/game_window.h"
#include "app/qt_network.h"

int main(int argc, char** argv) {
  using namespace vantrell;

  const std::vector<std::string> arguments(argv + 1, argv + argc);
  // As the game takes its folder, and opens its door, before its first frame.
  const FolderLock lock(arguments.at(0));
  if (!lock.Refusal().empty()) return 1;
  Platform platform({.dataFolder = arguments.at(0)});
  const QGuiApplication application(argc, argv);
  platform.network = std::make_unique<QtNetwork>(platform);
  Director director(platform);
  GameWindow window(director, platform.assetsFolder);

  const auto tapFirst = [&](std::string_view name) {
    const std::function<bool(ui::Widget&)> visit = [&](ui::Widget& widget) {
      if (widget.Name() != name)
        return std::ranges::any_of(widget.Children(), [&](auto* child) { return visit(*child); });
      director.Handle([&](ui::Screen& screen) { screen.Tap(widget); });
      return true;
    };
    visit(*director.Widgets().Top());
  };

  bool reported = false;
  const auto drawn = [&] {
    if (arguments.size() > 1 && !director.Game()) {
      tapFirst("load");
      tapFirst("choose");
      window.Frame(0);
    } else if (!std::exchange(reported, true)) {
      std::puts("drawn");
      std::fflush(stdout);
    }
  };
  QObject::connect(&window.View(), &QQuickWindow::frameSwapped, &application, drawn,
                   Qt::QueuedConnection);
  window.Run();
  const FrontDoor door(arguments.at(0), window.View());
  return QGuiApplication::exec();
}
