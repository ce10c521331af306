#pragma once

#include <QElapsedTimer>
#include <QQuickView>
#include <QTimer>

#include <map>
#include <memory>

#include "app/bridge.h"

namespace vantrell {

/// Sends Qt's warnings, QML's among them, to the log as errors. Call it before making the
/// application.
void LogQtMessages();

/// Sizes a view as the game's window, and sets it up with the stage on which panels are put.
/// Throws `FileError` when that cannot be made.
void SetStage(QQuickView& view, const Path& assetsFolder);

/// The window: draws a director's screen, each panel from its own QML file, loaded when the panel
/// is first shown or, for those of the home screen's bar, in a lull before that.
class GameWindow {
 public:
  GameWindow(Director& director, const Path& assetsFolder);
  ~GameWindow();

  /// Runs frames in real time from now on, and ends the application when the game quits.
  void Run();
  /// One frame, for whoever keeps the time instead.
  void Frame(float seconds);
  /// Shows what the rules have changed since the last frame or input.
  void Refresh() { bridge.Refresh(); }
  /// Loads one more of the bar's panels, and says whether there was one left.
  bool LoadAhead();

  QQuickView& View() { return *view; }
  /// Null for a panel that has not been loaded yet.
  QQuickItem* ItemOf(const ui::Panel& panel) const;

 private:
  void SetPace(int milliseconds);
  void ArrangePanels();
  QQuickItem* LoadPanel(ui::Panel& panel);
  void DropPanels();

  Director& director;
  Bridge bridge;
  std::unique_ptr<QQuickView> view;
  std::map<const ui::Panel*, QQuickItem*> items;
  std::vector<ui::Panel*> arranged;
  const ui::Panel* focused = nullptr;
  QTimer frameTimer;
  QElapsedTimer sinceLastFrame;
  QElapsedTimer sinceStirred;
};

}  // namespace vantrell
