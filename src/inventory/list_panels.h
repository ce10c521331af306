#pragma once

#include <string>
#include <vector>

#include "inventory/descriptions.h"
#include "inventory/hero_pages.h"
#include "inventory/item_use.h"
#include "inventory/mission_rows.h"
#include "inventory/selling.h"

namespace vantrell {

/// Something that the hero owns. Its icon opens its description.
struct OwnedRow : ui::Row {
  using Row::Row;
  ui::Button icon{this, "icon"};
  ui::Label title{this, "title"};
  ui::Label detail{this, "detail"};
  ui::Button sell{this, "sell", "出售"};
  ui::Button use{this, "use"};
};

struct TabbedPanel : ui::Panel {
  TabbedPanel(ui::Screen& screen, std::string_view name, std::vector<std::string> tabNames)
      : Panel(screen, name), tabs(this, "tabs", std::move(tabNames)) {}
  ui::Choice tabs;
  ui::CloseButton close{this};
};

struct CharacterPanel : TabbedPanel {
  using TabbedPanel::TabbedPanel;
  DetailsPage details{this, "details"};
  StatesPage states{this, "statesPage"};
};

struct OwnedPanel : TabbedPanel {
  using TabbedPanel::TabbedPanel;
  ui::Rows<OwnedRow> rows{this, "rows"};
  ui::Label summary{this, "summary"};
};

struct EquipPanel : OwnedPanel {
  using OwnedPanel::OwnedPanel;
  ui::Button sellAll{this, "sellAll", "批量出售"};
};

struct MissionPanel : TabbedPanel {
  using TabbedPanel::TabbedPanel;
  ui::Rows<MissionRow> rows{this, "rows"};
};

/// The six panels of the home bar. A page is never patched: every change builds it anew from the
/// save.
class ListPanels {
 public:
  enum Key { kCharacter, kItem, kEquip, kBook, kSkill, kMission };

  ListPanels(Core& core, Descriptions& descriptions);

  /// Opens it on its first tab.
  void OpenPanel(Key key);
  /// Rebuilds the chosen tab of the panel that was opened last.
  void CreateItem();

 private:
  struct Page {
    TabbedPanel* panel;
    void (ListPanels::*build)(const std::string& tab);
  };

  /// Builds its first tab, as `OpenPanel` would, without showing it.
  void BuildFirstTab(Key key);
  void ShowHero(const std::string& tab);
  void ListItems(const std::string& tab);
  void ListPieces(const std::string& tab);
  void ListBooks(const std::string& tab);
  void ListSkills(const std::string& tab);
  void ListMissionsIn(const std::string& tab);
  std::string MoneyLine() const { return fmt::format("金钱：{}", core.hero.Money()); }

  Core& core;
  Descriptions& descriptions;
  Seller seller{core};
  ItemUser itemUser{core};

  CharacterPanel PanelCharacter;
  OwnedPanel PanelItem;
  EquipPanel PanelEquip;
  OwnedPanel PanelBook;
  OwnedPanel PanelSkill;
  MissionPanel PanelMission;
  const std::vector<Page> pages;  // by `Key`
  Key MapName = kCharacter;       // the panel that was opened last
};

}  // namespace vantrell
