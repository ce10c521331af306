/*
 * Plays the game through its real window, drawn offscreen, by sending Qt mouse, key and input
 * method events. To act on a widget, the code redraws, scrolls the lists around it, finds the
 * visible item whose QML property "widget" or "row" points to it, and clicks a point inside that
 * item. Items come and go with scrolling and redrawing, so they are looked up anew for each action
 * and not kept. Animations advance only when Pass is called, and a control that cannot be found or
 * reached ends the play with a PlayError.
 */
#include <QtTest/qtest_gui.h>
#include <fmt/format.h>

#include <QAnimationDriver>
#include <QGuiApplication>
#include <QQuickItem>

#include "app/game_window.h"
#include "app/widget_adapter.h"
#include "support/hands.h"
#include "support/offscreen.h"
#include "ui/rows.h"

namespace vantrell {
namespace {

/// Runs QML's animations on simulated time, so that a picture does not depend on the machine.
class SimulatedAnimations : public QAnimationDriver {
 public:
  // The first call installs the driver. Posted starts are delivered before the clock moves,
  // because start() sets it to zero; an animation that starts the driver here therefore still gets
  // this step.
  static void Pass(float seconds) {
    static auto* const driver = new SimulatedAnimations;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);  // animations start this way
    driver->milliseconds += seconds * 1000;
    if (driver->isRunning()) driver->advance();
  }

 private:
  SimulatedAnimations() { install(); }
  void start() override {
    milliseconds = 0;
    QAnimationDriver::start();
  }
  // Qt expects the time since the driver started. The fraction stays in the double, so that short
  // steps do not lose time to rounding.
  qint64 elapsed() const override { return static_cast<qint64>(milliseconds); }

  double milliseconds = 0;
};

// Gives null when the item lacks the property or it holds no adapter. QML may hand the object over
// wrapped in a QJSValue, which has to be unwrapped before the cast.
const ui::Widget* WidgetIn(const QQuickItem& item, const char* property) {
  QVariant value = item.property(property);
  if (value.metaType() == QMetaType::fromType<QJSValue>())
    value = value.value<QJSValue>().toVariant();
  const auto* adapter = qobject_cast<WidgetAdapter*>(value.value<QObject*>());
  return adapter ? adapter->Observed() : nullptr;
}

// Visits a parent before its children, which is what puts outer items first in every list built
// from it. A hidden item cuts off its whole subtree.
void ForVisibleItems(QQuickItem& item, const std::function<void(QQuickItem&)>& visit) {
  if (!item.isVisible()) return;
  visit(item);
  for (QQuickItem* child : item.childItems()) ForVisibleItems(*child, visit);
}

std::vector<QQuickItem*> ItemsOfClass(QQuickItem& root, const char* className) {
  std::vector<QQuickItem*> found;
  ForVisibleItems(root, [&](QQuickItem& item) {
    if (item.inherits(className)) found.push_back(&item);
  });
  return found;
}

// Joins the names from the panel down: a button "sell" in a group "list" of the panel "bag" gives
// "bag.list.sell".
std::string PathOf(const ui::Widget& widget) {
  if (widget.Kind() == ui::Role::kPanel || !widget.Parent()) return std::string(widget.Name());
  return fmt::format("{}.{}", PathOf(*widget.Parent()), widget.Name());
}

class WindowHands : public Hands {
 public:
  WindowHands(Director& director, const Path& assetsFolder)
      : director(director), window(director, assetsFolder), view(window.View()) {
    // Installs the simulated clock before the view is first shown.
    SimulatedAnimations::Pass(0);
    view.resize(405, 810);
    view.show();
    view.requestActivate();
    Draw();
  }

  void Tap(ui::Widget& widget) override { Click(LocateButton(widget)); }

  void Press(ui::Widget& widget, bool down) override {
    if (down) {
      // Kept for the release, which does not look for the widget again.
      held = BringIntoView(LocateButton(widget));
      QTest::mousePress(&view, Qt::LeftButton, {}, held);
    } else {
      // Off the edge, so that letting go is no tap.
      QTest::mouseMove(&view, {-1, -1});
      QTest::mouseRelease(&view, Qt::LeftButton, {}, held);
    }
    Deliver();
  }

  void Type(ui::Widget& widget, const std::string& text) override {
    view.requestActivate();
    QQuickItem& field = Locate(widget, "QQuickTextInput");
    Click(field);
    if (view.activeFocusItem() != &field) throw PlayError("the field does not take the focus");
    // Select all and delete, so that the text replaces what the field held instead of adding to
    // it.
    QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&view, Qt::Key_Delete);
    // An unfinished composition comes first, as from a Chinese input method. The commit replaces
    // it, so "pinyin" must not stay in the field.
    QInputMethodEvent composing("pinyin", {});
    QCoreApplication::sendEvent(&field, &composing);
    QInputMethodEvent composed;
    composed.setCommitString(ToQt(text));
    QCoreApplication::sendEvent(&field, &composed);
  }

  void Move(ui::Widget& widget, int value) override {
    QQuickItem& control = Locate(widget, "QQuickItem");
    if (widget.Kind() == ui::Role::kChoice) {
      // For a choice, the value is the zero-based index of a visible button; at() throws if there
      // is none.
      return Click(*ItemsOfClass(control, "QQuickAbstractButton").at(value));
    }
    const ui::Face& face = widget.Looks();
    const double target = std::clamp<double>(value, face.minimum, face.maximum);
    QQuickItem& slider = *ItemsOfClass(control, "QQuickSlider").at(0);
    // Clicks near the target first: 50 in a range of 0 to 200 is a quarter of the way across. The
    // lower bound of 1 avoids dividing by zero when the range is empty, and the click keeps 2%
    // away from either end.
    Click(slider, std::clamp((target - face.minimum) / std::max(face.maximum - face.minimum, 1.0),
                             0.02, 0.98));
    // Arrow keys make up the rest. The loop also ends when a key leaves the value unchanged, or a
    // target between two slider steps would never let it finish.
    for (double before = -1;
         face.value != target && std::exchange(before, face.value) != face.value;) {
      QTest::keyClick(&view, face.value < target ? Qt::Key_Right : Qt::Key_Left);
    }
  }

  void Back() override { QTest::keyClick(&view, Qt::Key_Escape); }
  void CloseWindow() override {
    view.close();
    Deliver();
  }

  void Frame(float seconds) override {
    window.Frame(seconds);
    SimulatedAnimations::Pass(seconds);
  }

  void Look() override {
    Draw();
    for (const ui::Panel* panel : director.Widgets().Panels()) {
      ExpectDrawn(*panel, DrawnIn(*panel));
    }
  }

  void Shot(const Path& file) override {
    window.Refresh();
    // 25 steps of 0.016 s pass 0.4 s of animation.
    for (int i = 0; i < 25; ++i) SimulatedAnimations::Pass(0.016f);  // until fades are over
    if (!Draw().save(ToQt(file.native()))) throw PlayError("cannot write " + file.string());
  }

  void Resize(int width, int height) override { view.resize(width, height); }

 private:
  using Drawn = std::multimap<const ui::Widget*, QQuickItem*>;

  // Without a running event loop, processEvents leaves objects given to deleteLater alive, so
  // their deletion is delivered explicitly. Otherwise removed items could still be found.
  static void Deliver() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  QImage Draw() {
    window.Refresh();
    Deliver();
    // Grabbing also makes Qt Quick lay out and polish its items, so callers need it even when they
    // drop the picture.
    return view.grabWindow();
  }

  /// The visible items that stand for each widget, the outermost first.
  Drawn DrawnIn(const ui::Widget& widget) const {
    // Climbs to the enclosing panel, so the result covers the whole panel whichever widget was
    // asked for. A widget outside a panel must not be passed.
    if (widget.Kind() != ui::Role::kPanel) return DrawnIn(*widget.Parent());
    QQuickItem* root = window.ItemOf(static_cast<const ui::Panel&>(widget));
    if (!root) throw PlayError(fmt::format("the panel {} did not load", widget.Name()));
    Drawn drawn;
    ForVisibleItems(*root, [&](QQuickItem& item) {
      // A multimap keeps entries with equal keys in insertion order, which preserves the outermost
      // first.
      if (const ui::Widget* shown = WidgetIn(item, "widget")) drawn.emplace(shown, &item);
      if (const ui::Widget* row = WidgetIn(item, "row")) drawn.emplace(row, &item);
    });
    return drawn;
  }

  static void ExpectDrawn(const ui::Widget& widget, const Drawn& drawn) {
    // A hidden widget excuses everything below it.
    if (!widget.Looks().shown) return;
    const auto isDrawn = [&](const ui::Widget* it) {
      const auto [first, last] = drawn.equal_range(it);
      return std::any_of(first, last, [](const auto& entry) {
        return entry.second->width() > 0 && entry.second->height() > 0;
      });
    };
    const auto& children = widget.Children();
    const auto isShown = [](const ui::Widget* it) { return it->Looks().shown; };

    bool missing = false;
    switch (widget.Kind()) {
      case ui::Role::kGroup:
      case ui::Role::kPanel: break;
      case ui::Role::kRows:
        // A list fails only if it has shown rows and none is drawn: 8 drawn out of 50 is enough,
        // since the view makes no items for rows far out of sight.
        missing = std::ranges::any_of(children, isShown) && std::ranges::none_of(children, isDrawn);
        break;
      case ui::Role::kLabel: missing = !widget.Looks().text.empty() && !isDrawn(&widget); break;
      case ui::Role::kChoice: missing = !widget.Looks().options.empty() && !isDrawn(&widget); break;
      default: missing = !isDrawn(&widget);
    }
    if (missing) throw PlayError(PathOf(widget) + " is shown, but the window does not draw it");

    for (const ui::Widget* child : children) {
      // A row that is out of view has no item.
      if (widget.Kind() != ui::Role::kRows || drawn.contains(child)) ExpectDrawn(*child, drawn);
    }
  }

  /// Scrolls each list around the widget to its row, so that the row gets an item.
  void ScrollTo(const ui::Widget& widget) {
    const ui::Widget* list = widget.Parent();
    if (widget.Kind() == ui::Role::kPanel) return;
    // Outer lists go first, because an inner list may have no item until its own row is in view.
    ScrollTo(*list);
    if (list->Kind() != ui::Role::kRows) return;
    const Drawn drawn = DrawnIn(widget);
    if (drawn.contains(&widget)) return;
    // The position among the children serves as the view's index, so the model must list the rows
    // in the same order.
    const auto index = std::ranges::find(list->Children(), &widget) - list->Children().begin();
    for (auto [entry, end] = drawn.equal_range(list); entry != end; ++entry) {
      if (!entry->second->inherits("QQuickItemView")) continue;
      QMetaObject::invokeMethod(entry->second, "positionViewAtIndex",
                                Q_ARG(int, static_cast<int>(index)), Q_ARG(int, 1));
    }
    // Lets the view create the row's item at the new position before anyone looks for it.
    Draw();
  }

  // Returns the outermost visible item of the class, after drawing and scrolling so that it
  // exists.
  QQuickItem& Locate(const ui::Widget& widget, const char* className) {
    Draw();
    ScrollTo(widget);
    const Drawn drawn = DrawnIn(widget);
    for (auto [entry, end] = drawn.equal_range(&widget); entry != end; ++entry) {
      if (entry->second->inherits(className)) return *entry->second;
    }
    throw PlayError(PathOf(widget) + " has no control in the window");
  }
  /// Most buttons are made from the templates' button; the title's, from a mouse area.
  QQuickItem& LocateButton(const ui::Widget& widget) {
    QQuickItem& item = Locate(widget, "QQuickItem");
    return IsButton(item) ? item : Locate(widget, "QQuickAbstractButton");
  }
  static bool IsButton(const QQuickItem& item) {
    return item.inherits("QQuickAbstractButton") || item.inherits("QQuickMouseArea");
  }

  // Works from the innermost flickable outwards, each step seeing the scrolling done before it.
  // With a height of 200, a spot at 350 is clamped to 196, so the content moves by 154. The inner
  // max keeps the clamp's bounds in order for very low flickables.
  QPoint BringIntoView(QQuickItem& item, double across = 0.5) {
    const QPointF spot(item.width() * across, item.height() / 2);
    for (QQuickItem* outer = item.parentItem(); outer; outer = outer->parentItem()) {
      if (!outer->inherits("QQuickFlickable")) continue;
      const double y = item.mapToItem(outer, spot).y();
      const double hidden = y - std::clamp(y, 4.0, std::max(outer->height() - 4, 4.0));
      outer->setProperty("contentY", outer->property("contentY").toDouble() + hidden);
    }
    const QPoint point = item.mapToScene(spot).toPoint();
    if (!QRect({}, view.size()).contains(point))
      throw PlayError("the control is outside the window");
    return point;
  }

  void Click(QQuickItem& item, double across = 0.5) {
    const QPoint point = BringIntoView(item, across);
    QTest::mousePress(&view, Qt::LeftButton, {}, point);
    // Must be read between press and release. A button that is not pressed now shows that another
    // item took the event.
    const bool covered = IsButton(item) && !item.property("pressed").toBool();
    QTest::mouseRelease(&view, Qt::LeftButton, {}, point);
    Deliver();
    // Thrown only after the release, so that the mouse button is not left down. The item is not
    // touched here, as the click may have deleted it.
    if (covered) throw PlayError("something lies over the control");
  }

  Director& director;
  GameWindow window;
  // Must stay below window, whose View() initialises it.
  QQuickView& view;
  QPoint held;
};

}  // namespace

std::unique_ptr<Hands> MakeWindowHands(Director& director, const Path& assetsFolder) {
  // Qt has to be running before the window is built.
  StartOffscreenQt();
  return std::make_unique<WindowHands>(director, assetsFolder);
}

}  // namespace vantrell
