/*
 * Shows and times the messages to the player. The calls that open a toast or the progress bar only
 * set it up; `Feedback::Tick` must then run each frame to age the toasts and to fill and close the
 * bar.
 */
#include "core/feedback.h"

#include "platform/text.h"

namespace vantrell {

float AutoDestory::Lifetime() const {
  const int length = Length(Text());
  if (length <= 4) return 0.6f;
  return length >= 6 && length <= 9 ? 0.75f : 0.95f;
}

void TextAnim::Tick(float seconds) {
  if (!panel.IsShown()) return;
  // The label is overwritten with caption and dots, so the bare caption is kept aside; an empty
  // `c` marks a new showing.
  if (c.empty()) c = panel.caption.Text();
  panel.caption.SetText(c + d);

  s += seconds;
  if (s > speed) {
    // The first round starts with a dot already there and reaches six; later rounds run from one
    // to five.
    if (b > 4) {
      b = 0;
      d.clear();
    }
    d += "·";
    s = 0;
    ++b;
  }

  panel.bar.SetValue(panel.bar.Value() + seconds);
  if (panel.bar.Value() >= panel.bar.Maximum()) {
    panel.Hide();
    b = 0;
    s = 0;
    c.clear();
    d = "·";
  }
}

Feedback::Feedback(ui::Screen& screen, ui::Log& log)
    : log(log),
      Info(screen, "core/Toast", ui::Layer::kOverlay),
      PanelCheck(screen, "core/Notice", ui::Layer::kBlocking),
      ProgressBar(screen, "core/Progress", ui::Layer::kBlocking) {
  Info.Show();
}

// Every toast lives its own time, however many come at once: they take no input, and a burst is
// gone within a second.
void Feedback::InfoShow(std::string text) { Info.toasts.Add().SetText(std::move(text)); }

void Feedback::OpenCheck(std::string text) {
  PanelCheck.Show();
  PanelCheck.notice.SetText(std::move(text));
}

void Feedback::OnProcess(std::string caption, float seconds) {
  ProgressBar.caption.SetText(std::move(caption));
  // The range is in seconds, so each tick can add its frame time as it is.
  ProgressBar.bar.SetRange(0, seconds);
  ProgressBar.bar.SetValue(0);
  ProgressBar.Show();
}

void Feedback::Tick(float seconds) {
  // Backwards, so that a removal leaves the indices still to come alone.
  for (int index = Info.toasts.Count() - 1; index >= 0; --index) {
    AutoDestory& toast = Info.toasts[index];
    toast.times += seconds;
    if (toast.times > toast.Lifetime()) Info.toasts.Remove(toast);
  }
  animation.Tick(seconds);
}

}  // namespace vantrell
