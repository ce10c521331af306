#pragma once

#include <QJSValue>
#include <QPointer>

#include <vector>

#include "game/director.h"
#include "platform/signal.h"
#include "ui/picture_book.h"

class QQmlEngine;

namespace vantrell {

class WidgetAdapter;

/// Between the rules and QML: input goes down through it, and afterwards it renews the adapters of
/// the widgets that changed.
class Bridge {
 public:
  Bridge(Director& director, Path artFolder)
      : director(director), artFolder(std::move(artFolder)) {}

  void Attach(QQmlEngine& qml) { engine = &qml; }

  /// A new adapter for a widget and its children. It belongs to QML's garbage collector.
  QJSValue Adapt(ui::Widget& widget);
  /// Read when first asked for, since the title shows none. Where the art cannot be read, it says
  /// why in the log and ends the application with 1.
  const ui::PictureBook& Pictures();

  void Handle(const std::function<void(ui::Screen&)>& input);
  void RefreshLater(WidgetAdapter& adapter);
  void Refresh();

  Signal<> refreshed;
  Signal<> stirred;  // by input, or by a widget that changed

 private:
  Director& director;
  const Path artFolder;
  std::optional<ui::PictureBook> pictures;
  QQmlEngine* engine = nullptr;
  std::vector<QPointer<WidgetAdapter>> stale;
};

}  // namespace vantrell
