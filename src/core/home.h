#pragma once

#include "ui/rows.h"
#include "ui/screen.h"

namespace vantrell {

/// The screen under all others in the main scene. Travel adds the place to it.
struct HomePanel : ui::Panel {
  static constexpr int kLogLines = 20;

  explicit HomePanel(ui::Screen& screen) : Panel(screen, "core/Home", ui::Layer::kScene) { Show(); }

  ui::Label day{this, "day"};
  ui::Label hour{this, "hour"};
  ui::Label MoneyText{this, "money"};
  ui::Log log{this, "log", kLogLines};
  ui::Buttons bar{this, "bar"};
};

}  // namespace vantrell
