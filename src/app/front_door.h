#pragma once

#include <QLocalServer>
#include <QPointer>
#include <QQuickWindow>

#include "platform/files.h"

namespace vantrell {

/// Where a game that finds its data folder taken hands the player over to the game that has it.
/// The game that holds the folder listens under a name made from the folder, for this user
/// alone, and brings its window to the front when another start knocks.
class FrontDoor {
 public:
  /// Listens for the game that shows `window`, which must hold `folder`, from the window's first
  /// frame on. Where the name cannot be had, it logs why and listens to nothing: a later start
  /// then shows that the folder is taken.
  FrontDoor(const Path& folder, QQuickWindow& window);

  /// Asks the game that listens for `folder` to show its window at the front, and says whether
  /// it said it had, within a short wait.
  static bool Knock(const Path& folder);

 private:
  void Open(const Path& folder);
  void Answer(QLocalSocket& caller);

  QPointer<QQuickWindow> window;
  QLocalServer server;
};

}  // namespace vantrell
