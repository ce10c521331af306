#pragma once

#include <QQuickView>

#include <memory>

#include "platform/files.h"

namespace vantrell {

/// What a second start shows where the game that has its data folder cannot be brought to the
/// front: that the folder is taken, in the game's own look, and a way to close. It reads
/// nothing of the folder.
class FolderInUseWindow {
 public:
  /// `holder` is the process of the game that has the folder. Throws `FileError` when the window
  /// cannot be made.
  FolderInUseWindow(const Path& assetsFolder, qint64 holder);

  /// Shows it; the application ends when it closes.
  void Show() { view->show(); }
  QQuickView& View() { return *view; }

 private:
  std::unique_ptr<QQuickView> view;
};

}  // namespace vantrell
