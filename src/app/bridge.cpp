#include "app/bridge.h"

#include <QCoreApplication>
#include <QQmlEngine>

#include "app/widget_adapter.h"
#include "platform/log.h"

namespace vantrell {

QJSValue Bridge::Adapt(ui::Widget& widget) {
  QJSValue adapter = engine->newQObject(new WidgetAdapter(*this, widget));
  if (widget.Kind() == ui::Role::kRows) return adapter;
  for (ui::Widget* child : widget.Children()) {
    const QString name = ToQt(child->Name());
    if (adapter.hasProperty(name)) {
      LogError("The name {} in {} is already taken in QML", child->Name(), widget.Name());
    } else {
      adapter.setProperty(name, Adapt(*child));
    }
  }
  return adapter;
}

const ui::PictureBook& Bridge::Pictures() {
  if (pictures) return *pictures;
  try {
    pictures.emplace(artFolder);
  } catch (const FileError& error) {
    // Thrown on through Qt's event loop, it would leave Qt half unwound; so the game ends when
    // the loop next runs, having drawn nothing more than the unknown picture.
    LogError("{}", error.what());
    QCoreApplication::exit(1);
    pictures.emplace(artFolder, ui::PictureBook::Unread{});
  }
  return *pictures;
}

void Bridge::Handle(const std::function<void(ui::Screen&)>& input) {
  stirred.Emit();
  director.Handle(input);
  Refresh();
}

void Bridge::RefreshLater(WidgetAdapter& adapter) { stale.emplace_back(&adapter); }

void Bridge::Refresh() {
  if (!stale.empty()) stirred.Emit();
  for (const QPointer<WidgetAdapter>& adapter : std::exchange(stale, {})) {
    if (adapter) adapter->Refresh();
  }
  refreshed.Emit();
}

}  // namespace vantrell
