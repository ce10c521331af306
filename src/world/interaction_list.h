#pragma once

#include "inventory/goods_rows.h"

namespace vantrell {

/// The two buttons beside a tapped row. `x` and `y` are its middle, as a `ui::Screen::Point`.
struct ActionBox : ui::Widget {
  using Widget::Widget;
  ui::Gauge x{this, "x"};
  ui::Gauge y{this, "y"};
  ui::Button view{this, "view", "查看"};
  ui::Button act{this, "act"};
};

struct InteractionListPanel : ui::Panel {
  using Panel::Panel;
  ui::Label title{this, "title"};
  ui::Label heading{this, "heading"};
  ui::Rows<GoodsRow> rows{this, "rows"};
  ActionBox Box{this, "box"};
  ui::CloseButton close{this};
};

/// A list of things to choose from. A tap on one opens a pop-up to view it or to act on it.
class InteractionList {
 public:
  struct Entry {
    std::string picture;
    std::string rarity;
    std::string title;
    std::string count;
    std::function<void()> view;  // the pop-up stays open
    std::function<void()> act;   // the pop-up has been hidden
    bool atOnce = false;         // a tap acts, without the pop-up
  };

  explicit InteractionList(ui::Screen& screen);

  /// Shows the list with no rows. `action` is the caption of the pop-up's second button.
  void Open(std::string title, std::string heading, std::string action);
  void Add(Entry entry);
  void HideBox();
  void Close() { panel.Hide(); }

 private:
  void ShowBox(GoodsRow& row, const Entry& entry);

  ui::Screen& screen;
  InteractionListPanel panel;
};

}  // namespace vantrell
