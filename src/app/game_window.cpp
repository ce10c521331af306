#include "app/game_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QScreen>

#include "app/markup.h"
#include "platform/log.h"

namespace vantrell {
namespace {

constexpr QSize kCanvas{405, 810};
constexpr int kFrameMilliseconds = 16;
// When nothing has moved for a while the frames come more slowly, which spares the battery.
constexpr int kRestingFrameMilliseconds = 50;
constexpr int kMillisecondsUntilRest = 1000;
constexpr float kLongestFrame = 0.25f;  // after a stall, the game goes on rather than catches up
constexpr int kMillisecondsUntilLull = 200;
// Loading one of these takes longer than a frame, and they are the first that a player opens.
constexpr std::string_view kLoadedAhead[] = {"inventory/Character", "inventory/Item",
                                             "inventory/Equip",     "inventory/Book",
                                             "inventory/Skill",     "inventory/Mission"};

/// Tab follows the order of an item's children, and a list makes its rows in the order in which
/// they scroll into view.
void SortListRows(QQuickItem& item) {
  if (!item.isVisible()) return;
  QList<QQuickItem*> children = item.childItems();
  for (QQuickItem* child : children) SortListRows(*child);
  if (!item.parentItem() || !item.parentItem()->inherits("QQuickListView")) return;
  std::ranges::stable_sort(children, {}, &QQuickItem::y);
  for (qsizetype i = 1; i < children.size(); ++i) children[i]->stackAfter(children[i - 1]);
}

/// A view that hands the back key to the game, whichever item has the focus, and tabs through
/// lists from top to bottom.
class KeyboardView : public QQuickView {
 public:
  explicit KeyboardView(Director& director) : director(director) {}

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) SortListRows(*rootObject());
    QQuickView::keyPressEvent(event);
  }

  void closeEvent(QCloseEvent* event) override {
    if (director.Close()) return QQuickView::closeEvent(event);
    event->ignore();
  }

  void keyReleaseEvent(QKeyEvent* event) override {
    if (event->key() != Qt::Key_Escape && event->key() != Qt::Key_Back) {
      QQuickView::keyReleaseEvent(event);
    } else if (!event->isAutoRepeat()) {
      director.PressBack();
    }
  }

 private:
  Director& director;
};

}  // namespace

void LogQtMessages() {
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
    const bool harmless = type == QtDebugMsg || type == QtInfoMsg;
    WriteLog(harmless ? LogLevel::kInfo : LogLevel::kError, message.toStdString());
  });
}

void SetStage(QQuickView& view, const Path& assetsFolder) {
  view.setTitle("Vantrell");
  view.setResizeMode(QQuickView::SizeRootObjectToView);
  view.setMinimumSize(kCanvas * 2 / 3);
  view.resize(kCanvas.scaled(kCanvas.boundedTo(view.screen()->availableSize() * 0.95),
                             Qt::KeepAspectRatio));
  view.setInitialProperties({{"art", QUrl::fromLocalFile(ToQt((assetsFolder / "art/").native()))}});
  view.setSource(QUrl("qrc:/qml/Stage.qml"));
  if (!view.rootObject()) throw FileError("the window cannot be made; is Qt Quick installed?");
}

GameWindow::GameWindow(Director& director, const Path& assetsFolder)
    : director(director),
      bridge(director, assetsFolder / "art"),
      view(std::make_unique<KeyboardView>(director)) {
  bridge.Attach(*view->engine());
  bridge.refreshed.Connect([this] { ArrangePanels(); });
  director.sceneChanged.Connect([this] { DropPanels(); });

  SetStage(*view, assetsFolder);
  ArrangePanels();
}

GameWindow::~GameWindow() {
  for (const auto& [panel, item] : items) delete item;
}

void GameWindow::Run() {
  QObject::connect(&frameTimer, &QTimer::timeout, [this] {
    const float seconds = static_cast<float>(sinceLastFrame.nsecsElapsed()) / 1e9f;
    sinceLastFrame.start();
    Frame(std::min(seconds, kLongestFrame));
    if (director.HasQuit()) QCoreApplication::quit();
    if (sinceStirred.hasExpired(kMillisecondsUntilLull)) {
      bridge.Pictures();
      LoadAhead();
    }
    if (sinceStirred.hasExpired(kMillisecondsUntilRest)) SetPace(kRestingFrameMilliseconds);
  });
  bridge.stirred.Connect([this] {
    sinceStirred.start();
    SetPace(kFrameMilliseconds);
  });
  sinceStirred.start();
  sinceLastFrame.start();
  frameTimer.start(kFrameMilliseconds);
  view->show();
}

void GameWindow::Frame(float seconds) {
  director.Frame(seconds);
  Refresh();
}

bool GameWindow::LoadAhead() {
  for (ui::Widget* child : director.Widgets().Children()) {
    if (std::ranges::count(kLoadedAhead, child->Name()) == 0) continue;
    auto& panel = static_cast<ui::Panel&>(*child);
    if (items.contains(&panel)) continue;
    // Filled first, so that the rows in view get their items now and not when it opens.
    director.Handle([&](ui::Screen&) { panel.Prepare(); });
    LoadPanel(panel);
    return true;
  }
  return false;
}

QQuickItem* GameWindow::ItemOf(const ui::Panel& panel) const {
  const auto found = items.find(&panel);
  return found == items.end() ? nullptr : found->second;
}

void GameWindow::SetPace(int milliseconds) {
  if (frameTimer.interval() != milliseconds) frameTimer.setInterval(milliseconds);
}

void GameWindow::ArrangePanels() {
  const ui::Screen& screen = director.Widgets();
  if (screen.Panels() == arranged) return;
  for (const ui::Panel* panel : arranged) {
    if (ItemOf(*panel) && !panel->IsShown()) ItemOf(*panel)->setVisible(false);
  }
  arranged = screen.Panels();

  // What lies under the panel that has the keyboard is taken out of the tab order.
  const ui::Panel* typing = screen.TopForTyping();
  bool covered = typing != nullptr;
  int z = 0;
  for (ui::Panel* panel : arranged) {
    covered = covered && panel != typing;
    QQuickItem* item = items.contains(panel) ? items[panel] : LoadPanel(*panel);
    if (!item) continue;
    item->setZ(++z);
    item->setEnabled(!covered);
    item->setVisible(true);
  }
  if (std::exchange(focused, typing) != typing && typing && ItemOf(*typing)) {
    ItemOf(*typing)->forceActiveFocus();
  }
}

QQuickItem* GameWindow::LoadPanel(ui::Panel& panel) {
  QQmlComponent component(view->engine(), QUrl("qrc:/qml/" + ToQt(panel.Name()) + "Panel.qml"));
  QObject* made =
      component.createWithInitialProperties({{"panel", QVariant::fromValue(bridge.Adapt(panel))},
                                             {"parent", view->rootObject()->property("column")}});
  if (!made) LogError("{}", component.errorString().toStdString());
  return items[&panel] = qobject_cast<QQuickItem*>(made);
}

void GameWindow::DropPanels() {
  for (const auto& [panel, item] : std::exchange(items, {})) {
    if (!item) continue;
    item->setVisible(false);
    item->setParent(view->rootObject());
    item->deleteLater();
  }
  arranged.clear();
  focused = nullptr;
  view->engine()->collectGarbage();
}

}  // namespace vantrell
