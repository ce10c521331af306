#pragma once

#include "core/core.h"

namespace vantrell {

struct AboutPanel : ui::Panel {
  using Panel::Panel;
  ui::Label AboutText{this, "about"};
  ui::CloseButton close{this};
};

/// Tells what the game is, which version runs, and where its players meet.
class About {
 public:
  explicit About(Core& core) : core(core), PanelAbout(core.screen, "game/About") {}

  void AboutOpen();

 private:
  Core& core;
  AboutPanel PanelAbout;
};

}  // namespace vantrell
