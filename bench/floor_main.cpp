// The floor of the launch budgets: an empty window with one Chinese label.
// It prints a line at its first frame, and runs until it is killed.

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <cstdio>

int main(int argc, char** argv) {
  const QGuiApplication application(argc, argv);
  QQmlEngine engine;
  QQuickWindow window;
  QQmlComponent label(&engine);
  label.setData("import QtQuick\nText { text: '江湖'; font.family: 'LXGW WenKai' }", {});
  qobject_cast<QQuickItem*>(label.create())->setParentItem(window.contentItem());
  QObject::connect(&window, &QQuickWindow::frameSwapped, [] {
    std::puts("drawn");
    std::fflush(stdout);
  });
  window.resize(405, 810);
  window.show();
  return QGuiApplication::exec();
}
