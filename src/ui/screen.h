#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "ui/widget.h"

namespace vantrell::ui {

class Screen;

/// Panels of a higher layer lie above those of a lower one; within a layer the last shown is on
/// top.
enum class Layer {
  kScene,     // the title or home, under everything
  kSheet,     // whatever the player opens
  kBlocking,  // progress and notices, which must not be covered
  kSystem,    // quitting
  kOverlay,   // drawn over all, never taking input
};

/// A full-screen part of a scene; hidden at first. The panel "daily/Fishing" is drawn by
/// `app/qml/daily/FishingPanel.qml`.
class Panel : public Widget {
 public:
  Panel(Screen& screen, std::string_view name, Layer layer = Layer::kSheet);
  ~Panel() override;

  /// A hidden panel comes up on top of its layer; one that is shown keeps its place.
  void SetShown(bool shown) override;
  /// Shows it on top of its layer, wherever it was.
  void Raise();

  /// Fills it while it is hidden, for a window that draws it ahead of being shown.
  void OnPrepare(std::function<void()> handler) { prepare = std::move(handler); }
  void Prepare();

 private:
  friend class Screen;

  Screen& screen;
  const Layer layer;
  std::function<void()> prepare;
};

/// The root of a scene's widgets. It orders the panels and decides what input can reach.
class Screen : public Widget {
 public:
  /// The width that the rules measure in, whatever the window's size.
  static constexpr int kWidth = 1080;

  /// A position on the screen, with y growing upwards.
  struct Point {
    float x = 0;
    float y = 0;
  };

  Screen() : Widget(nullptr, "screen") {}

  /// The shown panels, lowest first.
  const std::vector<Panel*>& Panels() const { return stack; }
  /// The one panel that takes input.
  Panel* Top() const;
  /// The panel that keeps the keyboard: a passing notice must not interrupt a player who types.
  Panel* TopForTyping() const;
  bool CanReach(const Widget& widget) const;

  // The player's input; each does nothing to a widget that cannot be reached.
  void Tap(Widget& widget);
  void Press(Widget& widget, bool down);
  void Type(Widget& widget, const std::string& text);
  void Move(Widget& widget, double value);

  /// Ends the rows that were removed. Call it only when no handler is running.
  void Sweep() { discarded.clear(); }

  Point pointer;  // where the last tap fell
  Point tapped;   // the middle of what it fell on

 private:
  friend class Panel;
  friend class RowList;

  void Restack(Panel& panel, bool shown);

  std::vector<Panel*> stack;
  std::vector<std::unique_ptr<Widget>> discarded;
};

}  // namespace vantrell::ui
