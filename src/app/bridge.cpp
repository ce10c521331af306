#include "app/bridge.h"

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
  if (!pictures) pictures.emplace(artFolder);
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
