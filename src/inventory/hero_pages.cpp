/*
 * Copies the hero's state into the two pages of the character panel. Each Present call rewrites
 * its page from the data it is given and keeps no copy, so it has to be called again after a
 * change. Rows are cleared and rebuilt, while the fixed labels and gauges are overwritten in
 * place.
 */
#include "inventory/hero_pages.h"

#include "core/level_up.h"
#include "inventory/equipment_rules.h"
#include "inventory/wearing.h"
#include "ui/rich_text.h"

namespace vantrell {
namespace {

using Values = std::initializer_list<std::pair<std::string_view, std::string>>;

void WriteLines(ui::Rows<ui::LabelRow>& lines, Values values) {
  lines.Clear();
  for (const auto& [name, value] : values) lines.Add().SetText(fmt::format("{}：{}", name, value));
}

// The text is passed separately because experience is written in whole numbers and the vitals
// through TwoDecimals.
void Fill(ui::Gauge& bar, double value, double limit, std::string text) {
  bar.SetRange(0, limit);
  bar.SetValue(value);
  bar.SetText(std::move(text));
}

void FillVital(ui::Gauge& bar, std::string_view name, double value, double limit) {
  Fill(bar, value, limit, fmt::format("{}：{}/{}", name, TwoDecimals(value), TwoDecimals(limit)));
}

std::string Whole(int value) { return std::to_string(value); }
std::string Fixed(double value) { return TwoDecimals(value); }

}  // namespace

void DetailsPage::Present(const Character& hero) {
  const int need = ExpNeed(hero.Level);
  portrait.SetPicture(hero.Profile);
  // The name can be text typed into the rename panel, so it goes through ui::Literal instead of
  // straight into the label.
  title.SetText("名字：" + ui::Literal(hero.Name()));
  level.SetText(fmt::format("等级：{}", hero.Level));
  Fill(exp, hero.Exp, need, fmt::format("经验：{}/{}", hero.Exp, need));
  // Lit when the experience suffices and the level is below the highest; at that level no amount
  // of experience lights it.
  upgrade.SetLit(hero.Exp >= need && hero.Level < kHeroLevel.most);
  FillVital(hp, "生命", hero.Hp(), hero.Hplimit);
  FillVital(mp, "内力", hero.Mp(), hero.Mplimit);

  WriteLines(
      fighting,
      {{"攻击", Fixed(hero.Attack)}, {"防御", Fixed(hero.Defend)}, {"速度", Fixed(hero.Speed)}});
  WriteLines(arts, {{"拳掌", Whole(hero.Quan)},
                    {"刀剑", Whole(hero.Dao)},
                    {"棍棒", Whole(hero.Gun)},
                    {"暗器", Whole(hero.Anqi)},
                    {"内功", Whole(hero.Nei)},
                    {"医术", Whole(hero.Yi)},
                    {"毒术", Whole(hero.Du)}});
  WriteLines(chances, {{"暴击", Percent(hero.Crit)},
                       {"暴伤", Percent(hero.Critdemage)},
                       {"闪避", Percent(hero.Dodge)}});
  WriteLines(standing, {{"金钱", Whole(hero.Money())},
                        {"声望", Whole(hero.Fame)},
                        {"善恶", Whole(hero.Good)},
                        {"悟性", Whole(hero.Smart)},
                        {"技能点", Whole(hero.Point)},
                        {"门派", hero.School}});
}

void StatesPage::Present(const SaveData& save) {
  cells.Clear();
  // Every slot gets a cell, worn or not, so the cells keep the order and number of EquipSlots.
  for (const EquipSlot& slot : EquipSlots()) {
    const Equip* piece = WornPiece(save, slot.Name);
    SlotCell& cell = cells.Add();
    cell.icon.SetShown(piece);
    if (piece) {
      cell.icon.SetPicture("Equip" + piece->Name, piece->Rarity);
      cell.title.SetText(
          fmt::format("{}：{}", slot.Name, ui::Coloured(piece->Name, piece->Rarity)));
    } else {
      cell.title.SetText("当前栏位无装备");
    }
  }

  conditions.Clear();
  // Conditions at level 0 are listed as well, but unlit. These are the entries whose levels
  // Consume raises, so one raised from 0 to 3 lights up and reads 3 layers on the next Present.
  for (const BattleSkill& state : save.Character.State) {
    ui::LabelRow& line = conditions.Add();
    line.SetText(fmt::format("{}:{}层", state.Name, state.Level));
    line.SetLit(state.Level > 0);
  }
}

}  // namespace vantrell
