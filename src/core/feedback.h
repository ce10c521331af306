#pragma once

#include <string>

#include "ui/rows.h"
#include "ui/screen.h"

namespace vantrell {

/// A toast, which counts its own time on the screen.
struct AutoDestory : ui::LabelRow {
  using LabelRow::LabelRow;

  /// In seconds, by the length of the text with its tags.
  float Lifetime() const;

  float times = 0;
};

struct ToastPanel : ui::Panel {
  using Panel::Panel;
  ui::Rows<AutoDestory> toasts{this, "toasts"};
};

struct NoticePanel : ui::Panel {
  using Panel::Panel;
  ui::Label notice{this, "notice"};
};

struct ProgressPanel : ui::Panel {
  using Panel::Panel;
  ui::Label caption{this, "caption"};
  ui::Gauge bar{this, "bar"};
};

/// Fills the progress bar, moves the dots behind its caption, and hides it when it is full.
class TextAnim {
 public:
  explicit TextAnim(ProgressPanel& panel) : panel(panel) {}
  void Tick(float seconds);

 private:
  static constexpr float speed = 0.2f;  // seconds for each dot

  ProgressPanel& panel;
  float s = 0;          // seconds since the last dot
  int b = 0;            // dots added in this round
  std::string c;        // the caption, taken once for each showing
  std::string d = "·";  // the dots
};

/// The four ways of telling the player what happened.
class Feedback {
 public:
  Feedback(ui::Screen& screen, ui::Log& log);

  /// A toast.
  void InfoShow(std::string text);
  /// A line in the home screen's message log.
  void MessageShow(std::string text) { log.Write(std::move(text)); }
  /// The busy or notice dialog. It blocks input until its opener calls `CloseCheck`.
  void OpenCheck(std::string text);
  void CloseCheck() { PanelCheck.Hide(); }
  /// A progress bar that blocks input while it fills. It starts nothing by itself.
  void OnProcess(std::string caption, float seconds);
  bool IsProcessing() const { return ProgressBar.IsShown(); }

  void Tick(float seconds);

 private:
  ui::Log& log;
  ToastPanel Info;
  NoticePanel PanelCheck;
  ProgressPanel ProgressBar;
  TextAnim animation{ProgressBar};
};

}  // namespace vantrell
