#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/core.h"

namespace vantrell {

struct MenuGroup : ui::Row {
  using Row::Row;
  ui::Label title{this, "title"};
  ui::Buttons entries{this, "entries"};
};

struct MenuPanel : ui::Panel {
  using Panel::Panel;
  ui::Rows<MenuGroup> groups{this, "groups"};
  ui::CloseButton close{this};
};

/// "更多": whatever has no place on the home bar, in labelled groups. It stays open underneath.
class Menu {
 public:
  struct Entry {
    std::string caption;
    std::function<void()> open;
  };

  explicit Menu(Core& core) : panel(core.screen, "game/Menu") {}

  void AddGroup(std::string title, std::vector<Entry> entries);
  void Open() { panel.Show(); }

 private:
  MenuPanel panel;
};

}  // namespace vantrell
