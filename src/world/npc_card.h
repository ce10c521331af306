#pragma once

#include "core/core.h"

namespace vantrell {

struct NpcCardPanel : ui::Panel {
  using Panel::Panel;
  ui::Picture portrait{this, "portrait"};
  ui::Label title{this, "title"};
  ui::Label rank{this, "rank"};
  ui::Rows<ui::LabelRow> values{this, "values"};
  ui::Label standing{this, "standing"};
  ui::Rows<ui::LabelRow> belongings{this, "belongings"};
  ui::CloseButton close{this};
};

/// The read-only sheet of a person's saved record.
class NpcCard {
 public:
  explicit NpcCard(Core& core) : core(core), PanelNpcDescription(core.screen, "world/NpcCard") {}

  void NpcDescription(std::string_view name);

 private:
  Core& core;
  NpcCardPanel PanelNpcDescription;
};

/// The index in the save of the person on a card; the first person's when none has that name.
int PersonOfCard(const Core& core, std::string_view name);

}  // namespace vantrell
