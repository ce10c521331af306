/*
 * Mirrors one widget for QML by copying its face and signalling what differs. A change in the
 * widget reaches OnChanged, which asks the bridge for one Refresh however many changes follow;
 * Refresh swaps in the new face, rebuilds the derived text and picture where needed, and emits the
 * signals. Input goes the other way, through bridge.Handle to the screen. The widget may end
 * before its adapter, so each use of it after construction first checks Observed.
 */
#include "app/widget_adapter.h"

#include <climits>

#include "app/bridge.h"
#include "app/row_model.h"
#include "platform/numbers.h"
#include "ui/rich_text.h"

namespace vantrell {
namespace {

// Both axes are scaled by the width, because the points come in parts of the column's width: a y
// of 1.5 lies one and a half widths up.
ui::Screen::Point OnScreen(QPointF point) {
  return {static_cast<float>(point.x() * ui::Screen::kWidth),
          static_cast<float>(point.y() * ui::Screen::kWidth)};
}

}  // namespace

WidgetAdapter::WidgetAdapter(Bridge& bridge, ui::Widget& widget)
    : Observer(widget),
      bridge(bridge),
      role(widget.Kind()),
      widgetName(ToQt(widget.Name())),
      face(widget.Looks()) {
  ReadText();
  ReadPicture();
  // The model reads the serials through this adapter as it is built, so the Observer base must
  // already be in place.
  if (role == ui::Role::kRows) rows = new RowModel(bridge, *this);
}

void WidgetAdapter::Refresh() {
  // Cleared before any signal goes out, so that a change made in answer to one asks for a refresh
  // of its own.
  stale = false;
  if (!Observed()) return;
  const ui::Face old = std::exchange(face, Observed()->Looks());

  if (rows) rows->Refresh();
  // A label's value can set how much of its text is shown, so there it counts as a change of text.
  if (old.text != face.text || (role == ui::Role::kLabel && old.value != face.value)) {
    ReadText();
    Q_EMIT textChanged();
  }
  if (old.picture != face.picture || old.rarity != face.rarity) {
    ReadPicture();
    Q_EMIT pictureChanged();
  }
  if (old.options != face.options) Q_EMIT optionsChanged();
  Q_EMIT changed();
  // Comes last, so that a handler of replayed already reads the new face.
  if (old.replays != face.replays) Q_EMIT replayed();
}

void WidgetAdapter::tap(QPointF pointer, QPointF middle) {
  // Later, because the tap may end the very item whose QML handler is calling.
  const auto deliver = [this, pointer, middle] {
    bridge.Handle([&](ui::Screen& screen) {
      screen.pointer = OnScreen(pointer);
      screen.tapped = OnScreen(middle);
      // Checked on delivery and not when queued, since the widget may end in between.
      if (Observed()) screen.Tap(*Observed());
    });
  };
  QMetaObject::invokeMethod(this, deliver, Qt::QueuedConnection);
}

void WidgetAdapter::press(bool down) {
  const auto deliver = [this, down] {
    if (Observed()) bridge.Handle([&](ui::Screen& screen) { screen.Press(*Observed(), down); });
  };
  QMetaObject::invokeMethod(this, deliver, Qt::QueuedConnection);
}

void WidgetAdapter::type(const QString& typed) {
  if (!Observed()) return;
  bridge.Handle([&](ui::Screen& screen) { screen.Type(*Observed(), typed.toStdString()); });
}

void WidgetAdapter::move(double to) {
  if (Observed()) bridge.Handle([&](ui::Screen& screen) { screen.Move(*Observed(), to); });
}

void WidgetAdapter::OnChanged() {
  // Only the change that turns stale from false to true asks for a refresh; later ones are covered
  // by it.
  if (!std::exchange(stale, true)) bridge.RefreshLater(*this);
}

void WidgetAdapter::ReadText() {
  // A maximum above zero marks a label that is revealed bit by bit, with its value as the limit.
  // Other texts pass INT_MAX.
  const bool typewriter = role == ui::Role::kLabel && face.maximum > 0;
  markup = ToMarkup(face.text, typewriter ? Truncate(face.value) : INT_MAX);
}

void WidgetAdapter::ReadPicture() {
  const ui::Drawing found =
      face.picture.empty() ? ui::Drawing{} : bridge.Pictures().Find(face.picture);
  drawing = QUrl::fromLocalFile(ToQt(found.file.native()));
  sealText = ToQt(found.seal);
}

QString WidgetAdapter::Text() const {
  // An input shows its text exactly as typed, while other roles go through PlainText.
  return ToQt(role == ui::Role::kInput ? face.text : ui::PlainText(face.text));
}

QStringList WidgetAdapter::Options() const {
  QStringList options;
  for (const std::string& option : face.options) options += ToMarkup(option, INT_MAX).html;
  return options;
}

QString WidgetAdapter::FrameColour() const {
  const QString colour = Ink(face.rarity);
  return colour.isEmpty() ? Ink("white") : colour;
}

QObject* WidgetAdapter::Rows() const { return rows; }

int WidgetAdapter::RowCount() const { return rows ? rows->rowCount({}) : 0; }

}  // namespace vantrell
