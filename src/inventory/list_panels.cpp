/*
 * Fills the six panels of the home bar from the save and wires their buttons to the code that
 * equips, studies, uses and sells. Each page pairs a panel with the member function that fills it,
 * and both OpenPanel and CreateItem go through that pair with the chosen tab's caption. A tap
 * changes the save through a helper, and CreateItem then builds the page again, called directly or
 * through the seller's and the item user's signals. MapName links these paths: it has to name the
 * open panel before a tab change or a signal arrives.
 */
#include "inventory/list_panels.h"

#include "core/level_up.h"
#include "inventory/equipment_rules.h"
#include "inventory/levels.h"
#include "inventory/study.h"
#include "inventory/wearing.h"

namespace vantrell {
namespace {

struct ItemKind {
  std::string_view Name;
  std::string_view tab;
};

// Only kinds in this table are listed: ListItems passes over a stack whose Kind is missing here.
// The second word has to match a tab caption given to PanelItem in the constructor, letter for
// letter.
constexpr ItemKind kItemKinds[] = {{"食物", "消耗品"}, {"丹药", "消耗品"}, {"特殊", "消耗品"},
                                   {"书信", "杂项"},   {"事件", "杂项"},   {"材料", "杂项"},
                                   {"礼物", "杂项"}};

std::vector<std::string> SlotNames() {
  std::vector<std::string> names;
  for (const EquipSlot& slot : EquipSlots()) names.emplace_back(slot.Name);
  return names;
}

}  // namespace

ListPanels::ListPanels(Core& core, Descriptions& descriptions)
    : core(core),
      descriptions(descriptions),
      PanelCharacter(core.screen, "inventory/Character", {"详情", "状态"}),
      PanelItem(core.screen, "inventory/Item", {"消耗品", "杂项"}),
      PanelEquip(core.screen, "inventory/Equip", SlotNames()),
      PanelBook(core.screen, "inventory/Book", {"秘籍"}),
      PanelSkill(core.screen, "inventory/Skill", {"拳掌", "刀剑", "棍棒", "暗器", "内功"}),
      PanelMission(core.screen, "inventory/Mission", {"进行中", "已完成"}),
      pages{
          {&PanelCharacter, &ListPanels::ShowHero}, {&PanelItem, &ListPanels::ListItems},
          {&PanelEquip, &ListPanels::ListPieces},   {&PanelBook, &ListPanels::ListBooks},
          {&PanelSkill, &ListPanels::ListSkills},   {&PanelMission, &ListPanels::ListMissionsIn}} {
  // The index serves as the Key, so pages has to keep the order of that enum; a swapped entry
  // would open the wrong panel.
  for (int key = 0; key < std::ssize(pages); ++key) {
    const Page& page = pages[key];
    // Leaves MapName alone, so a panel that is merely prepared does not become the one that
    // CreateItem rebuilds.
    page.panel->OnPrepare([this, key] { BuildFirstTab(static_cast<Key>(key)); });
    page.panel->tabs.SetShown(page.panel != &PanelBook);
    page.panel->tabs.OnChange([this, panel = page.panel] {
      CreateItem();
      panel->Replay();
    });
  }
  PanelCharacter.details.upgrade.OnTap([this] {
    // The parameter core hides the member of the same name and is not captured, so the member is
    // reached through this.
    if (CharacterUpgrade(this->core)) CreateItem();
  });
  PanelEquip.sellAll.OnTap([this] { seller.OpenSellAll(); });
  seller.sold.Connect([this] { CreateItem(); });
  itemUser.changed.Connect([this] { CreateItem(); });
}

void ListPanels::OpenPanel(Key key) {
  MapName = key;
  BuildFirstTab(key);
  pages[key].panel->Replay();
  pages[key].panel->Show();
}

void ListPanels::BuildFirstTab(Key key) {
  const Page& page = pages[key];
  page.panel->tabs.SetValue(0);
  (this->*page.build)(page.panel->tabs.Chosen());
}

void ListPanels::CreateItem() {
  const Page& page = pages[MapName];
  const std::string presentpanel = page.panel->tabs.Chosen();
  (this->*page.build)(presentpanel);
}

void ListPanels::ShowHero(const std::string& tab) {
  PanelCharacter.details.SetShown(tab == "详情");
  PanelCharacter.states.SetShown(tab != "详情");
  PanelCharacter.details.Present(core.hero);
  PanelCharacter.states.Present(core.saveData);
}

void ListPanels::ListItems(const std::string& tab) {
  PanelItem.summary.SetText(MoneyLine());
  PanelItem.rows.Clear();
  for (const Item& stack : core.saveData.Item) {
    const ItemKind* kind = FindLast(kItemKinds, stack.Kind);
    // The null test comes first, as the next one reads through kind. A stack that has run down to
    // 0 stays out of the list even while the save still holds its entry.
    if (!kind || kind->tab != tab || stack.Num < 1) continue;

    // No index is kept: the story may take a stack away while the list is open.
    OwnedRow& row = PanelItem.rows.Add();
    row.icon.SetPicture("Item" + stack.Name, RarityOf(core.gameData.Item, stack.Name));
    row.icon.OnTap([this, stack] { descriptions.ItemDescription(stack); });
    row.title.SetText(core.lookups.ciname(stack.Name));
    row.detail.SetText(std::to_string(stack.Num));
    row.sell.OnTap([this, stack] { seller.ItemSell(stack); });
    row.use.SetText("使用");
    row.use.OnTap([this, name = stack.Name] { itemUser.ItemUse(name); });
  }
}

// Rows keep the piece's index in the whole save, not its place in the tab: when pieces 0 and 2
// match, the second row holds 2. Removing an earlier piece makes that index stale, so a sale has
// to lead to a rebuild.
void ListPanels::ListPieces(const std::string& tab) {
  PanelEquip.summary.SetText(MoneyLine());
  PanelEquip.rows.Clear();
  for (int index = 0; index < std::ssize(core.saveData.Equip); ++index) {
    const Equip& piece = core.saveData.Equip[index];
    if (piece.Kind != tab) continue;
    const bool worn = IsWorn(core.hero, index);

    OwnedRow& row = PanelEquip.rows.Add();
    row.SetLit(worn);
    row.icon.SetPicture("Equip" + piece.Name, piece.Rarity);
    row.icon.OnTap([this, index] { descriptions.EquipDescription(index); });
    row.title.SetText(core.lookups.cename(index));
    row.detail.SetText(fmt::format("{}级 · 评分{}", piece.Level, Truncate(piece.Score)));
    row.sell.SetShown(!worn);
    row.sell.OnTap([this, index] { seller.EquipSell(index); });
    row.use.SetText(worn ? "卸下" : "装备");
    row.use.OnTap([this, index, worn] {
      // The captured worn is the state at build time, the same one that the caption shows.
      // CreateItem comes last, since it clears the rows, the tapped one among them.
      worn ? EquipUnUse(core.saveData, index) : EquipUse(core, index);
      CreateItem();
    });
  }
}

void ListPanels::ListBooks(const std::string& /*tab*/) {
  PanelBook.summary.SetText(fmt::format("技能点：{}", core.hero.Point));
  PanelBook.rows.Clear();
  for (int index = 0; index < std::ssize(core.saveData.Book); ++index) {
    const Book& book = core.saveData.Book[index];
    // At level 3 of 10 this reads Use[3], the cost of going to 4; a list too short for that gives
    // 0. At the top level no cost is looked up.
    const std::string cost = book.Level < book.TopLevel()
                                 ? fmt::format("花费：{}", AtLevel(book.Use, book.Level))
                                 : "已满级";

    OwnedRow& row = PanelBook.rows.Add();
    row.icon.SetPicture("Book" + book.Name, RarityOf(core.gameData.Book, book.Name));
    row.icon.OnTap([this, index] { descriptions.BookDescription(index); });
    row.title.SetText(core.lookups.cbname(book.Name));
    row.detail.SetText(fmt::format("等级：{}/{}\n{}", book.Level, book.TopLevel(), cost));
    row.sell.Hide();
    row.use.SetText("升级");
    row.use.OnTap([this, index] {
      BookUse(core, index);
      CreateItem();
    });
  }
}

void ListPanels::ListSkills(const std::string& tab) {
  PanelSkill.summary.SetText(fmt::format("出战：{}/{}", core.hero.Skill.size(), kBattleSetSize));
  PanelSkill.rows.Clear();
  for (int index = 0; index < std::ssize(core.saveData.Skill); ++index) {
    const Skill& skill = core.saveData.Skill[index];
    if (skill.Kind != tab) continue;
    const bool chosen = IsInBattleSet(core.hero, index);

    OwnedRow& row = PanelSkill.rows.Add();
    row.SetLit(chosen);
    row.icon.SetPicture("Skill" + skill.Name, RarityOf(core.gameData.Skill, skill.Name));
    row.icon.OnTap([this, index] { descriptions.SkillDescription(index); });
    row.title.SetText(core.lookups.csname(skill.Name));
    row.detail.SetText(fmt::format("等级：{}/{}", skill.Level, skill.TopLevel()));
    row.sell.Hide();
    row.use.SetText(chosen ? "卸下" : "装备");
    row.use.OnTap([this, index, chosen] {
      chosen ? SkillUnUse(core.hero, index) : SkillUse(core, index);
      CreateItem();
    });
  }
}

// The caption is itself the state to look for, so a changed caption would leave its tab empty
// unless missions carry the same word.
void ListPanels::ListMissionsIn(const std::string& tab) {
  ListMissions(core, PanelMission.rows, tab);
}

}  // namespace vantrell
