#pragma once

#include <string>
#include <vector>

#include "core/core.h"

namespace vantrell {

/// A picture and a name over paragraphs of text.
struct DescriptionPanel : ui::Panel {
  explicit DescriptionPanel(ui::Screen& screen) : Panel(screen, "inventory/Description") {}
  ui::Picture icon{this, "icon"};
  ui::Label title{this, "title"};
  ui::Label subtitle{this, "subtitle"};
  ui::Rows<ui::LabelRow> paragraphs{this, "paragraphs"};
  ui::CloseButton close{this};
};

struct CompareSide : ui::Widget {
  using Widget::Widget;
  ui::Picture icon{this, "icon"};
  ui::Label details{this, "details"};
};

struct ComparePanel : ui::Panel {
  explicit ComparePanel(ui::Screen& screen) : Panel(screen, "inventory/Compare") {}
  CompareSide viewed{this, "viewed"};
  CompareSide worn{this, "worn"};
  ui::CloseButton close{this};
};

/// The pop-ups that tell what a thing is. They change nothing. An index is one into the save's
/// list; a record may come from anywhere.
class Descriptions {
 public:
  explicit Descriptions(Core& core)
      : core(core), PanelDescription(core.screen), PanelCompare(core.screen) {}

  void ItemDescription(int index) { ItemDescription(core.saveData.Item.at(index)); }
  void ItemDescription(const Item& item);
  /// Beside the piece of the same kind that the hero wears.
  void EquipDescription(int index) { EquipDescription(core.saveData.Equip.at(index)); }
  void EquipDescription(const Equip& piece);
  void BookDescription(int index);
  void SkillDescription(int index);

 private:
  void Describe(std::string picture, std::string rarity, const std::string& name,
                std::string subtitle, std::vector<std::string> paragraphs);

  Core& core;
  DescriptionPanel PanelDescription;
  ComparePanel PanelCompare;
};

}  // namespace vantrell
