/*
 * Builds a window from the shared stage and one QML item, fills in its fixed texts and closes the
 * view when the item is dismissed.
 */
#include "app/folder_in_use.h"

#include <fmt/format.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include "app/game_window.h"
#include "app/markup.h"

namespace vantrell {
namespace {

constexpr std::string_view kHeading = "游戏已经开着";
constexpr std::string_view kMessage =
    "另一个游戏窗口（进程 {}）正在用这份存档，两边同时玩会互相覆盖进度。\n"
    "请回到那个窗口接着玩；想在这里打开，先把那边关掉。";
constexpr std::string_view kClose = "关闭";

}  // namespace

FolderInUseWindow::FolderInUseWindow(const Path& assetsFolder, qint64 holder)
    : view(std::make_unique<QQuickView>()) {
  SetStage(*view, assetsFolder);
  QQmlComponent component(view->engine(), QUrl("qrc:/qml/FolderInUse.qml"));
  QObject* made =
      component.createWithInitialProperties({{"heading", ToQt(kHeading)},
                                             {"message", ToQt(fmt::format(kMessage, holder))},
                                             {"closing", ToQt(kClose)},
                                             {"parent", view->rootObject()->property("column")}});
  if (!made) throw FileError("the window cannot be made; is Qt Quick installed?");
  // The "parent" property only places the item on the stage; this makes the root object its owner,
  // which deletes it with the view.
  made->setParent(view->rootObject());
  // Connected by name, since through a plain QObject there is no C++ signal to point to.
  QObject::connect(made, SIGNAL(dismissed()), view.get(), SLOT(close()));
}

}  // namespace vantrell
