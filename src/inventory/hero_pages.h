#pragma once

#include "core/core.h"

// The two pages of the character panel.
namespace vantrell {

/// The hero's portrait and values.
struct DetailsPage : ui::Widget {
  using Widget::Widget;
  void Present(const Character& hero);

  ui::Picture portrait{this, "portrait"};
  ui::Label title{this, "title"};
  ui::Label level{this, "level"};
  ui::Gauge exp{this, "exp"};
  ui::Gauge hp{this, "hp"};
  ui::Gauge mp{this, "mp"};
  ui::Rows<ui::LabelRow> fighting{this, "fighting"};
  ui::Rows<ui::LabelRow> arts{this, "arts"};
  ui::Rows<ui::LabelRow> chances{this, "chances"};
  ui::Rows<ui::LabelRow> standing{this, "standing"};
  ui::Button upgrade{this, "upgrade", "升级"};
};

struct SlotCell : ui::Row {
  using Row::Row;
  ui::Picture icon{this, "icon"};
  ui::Label title{this, "title"};
};

/// What the hero wears, and the lasting conditions.
struct StatesPage : ui::Widget {
  using Widget::Widget;
  void Present(const SaveData& save);

  ui::Rows<SlotCell> cells{this, "cells"};
  ui::Rows<ui::LabelRow> conditions{this, "conditions"};
};

}  // namespace vantrell
