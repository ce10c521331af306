/*
 * Moves widgets on by the seconds each `Tick` is given: hides one after a while, swings a gauge
 * between two levels, ages a press into a hold.
 */
#include "ui/behaviours.h"

namespace vantrell::ui {

void AutoDisappear::Tick(float seconds) {
  if (!widget.IsShown()) return;
  a += seconds;
  if (a > lasttime) {
    a = 0;
    widget.Hide();
  }
}

Shinning::Shinning(Widget* parent, std::string_view name) : Gauge(parent, name) {
  SetRange(0, maxAlpha);
  SetValue(maxAlpha);
}

void Shinning::Tick(float seconds) {
  if (!IsShown()) return;
  const bool rising = isOn && Value() < maxAlpha;
  SetValue(Value() + (rising ? flashSpeed : -flashSpeed) * seconds);
  // Turns round only below 0.25, so the fall from 1 takes just over 1.5 seconds.
  if (!rising) isOn = Value() < minAlpha;
}

OnImage::OnImage(Button& button, float Ping) : Ping(Ping) {
  button.OnPress([this](bool start) { LongPress(start); });
}

void OnImage::Tick(float seconds) {
  now += seconds;
  if (IsStart && now - LastTime > Ping) IsStart = false;
}

void OnImage::LongPress(bool start) {
  IsStart = down = start;
  LastTime = now;
}

}  // namespace vantrell::ui
