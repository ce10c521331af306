#pragma once

#include "ui/controls.h"

// Small things that widgets do by themselves as time passes. Their owner calls `Tick` every frame.
namespace vantrell::ui {

/// Hides a widget once it has been shown for a while.
class AutoDisappear {
 public:
  AutoDisappear(Widget& widget, float lasttime) : widget(widget), lasttime(lasttime) {}
  /// Gives the widget its whole time again.
  void Restart() { a = 0; }
  void Tick(float seconds);

 private:
  Widget& widget;
  const float lasttime;
  float a = 0;  // seconds shown; kept when something else hides the widget
};

/// A pulse between faint and solid, as a gauge that the window uses for opacity. It stands still
/// while it is not shown.
class Shinning : public Gauge {
 public:
  Shinning(Widget* parent, std::string_view name);
  void Tick(float seconds);

 private:
  static constexpr float flashSpeed = 0.5f;
  static constexpr float maxAlpha = 1;
  static constexpr float minAlpha = 0.25f;

  bool isOn = true;  // rising
};

/// Follows a press on a button and tells a hold from a tap.
class OnImage {
 public:
  /// A press longer than `Ping` seconds is a hold.
  OnImage(Button& button, float Ping);
  void Tick(float seconds);

  /// Starts or ends a press.
  void LongPress(bool start);
  bool IsHeld() const { return down && !IsStart; }

 private:
  const float Ping;
  bool IsStart = false;  // pressed, and not yet for too long
  bool down = false;
  double LastTime = 0;  // when the press started
  double now = 0;
};

}  // namespace vantrell::ui
