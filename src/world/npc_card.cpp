/*
 * Fills the person sheet from the saved record and shows it. NpcDescription finds the person
 * through PersonOfCard and hands two blocks of lines to Fill, the figures from Values and the
 * belongings from Listed.
 */
#include "world/npc_card.h"

#include "ui/rich_text.h"

namespace vantrell {
namespace {

std::vector<std::string> Values(const Npc& npc) {
  return {"生命：" + General(npc.Hp),         "内力：" + General(npc.Mp),
          "攻击：" + General(npc.Attack),     "防御：" + General(npc.Defend),
          "速度：" + General(npc.Speed),      "暴击：" + Percent(npc.Crit),
          "暴伤：" + Percent(npc.Critdemage), "闪避：" + Percent(npc.Dodge),
          fmt::format("拳掌：{}", npc.Quan),  fmt::format("刀剑：{}", npc.Dao),
          fmt::format("棍棒：{}", npc.Gun),   fmt::format("暗器：{}", npc.An),
          fmt::format("内功：{}", npc.Nei),   fmt::format("医术：{}", npc.Yi),
          fmt::format("毒术：{}", npc.Du)};
}

// These overloads let the one loop in Listed serve pieces of equipment, skills and items: a skill
// at level 3 ends in "3", two of an item end in "*2". They must stay above Listed, since its
// template would not find an overload declared later in this unnamed namespace.
std::string Entry(const std::string& piece) { return piece; }
std::string Entry(const BattleSkill& art) { return fmt::format("{}{}", art.Name, art.Level); }
std::string Entry(const BattleItem& item) { return fmt::format("{}*{}", item.Name, item.Num); }

// Takes the label by value and appends to it, so an empty list gives the label alone.
template <class Entries>
std::string Listed(std::string line, const Entries& entries) {
  for (const auto& entry : entries) line += Entry(entry) + " ";
  return line;
}

void Fill(ui::Rows<ui::LabelRow>& rows, const std::vector<std::string>& lines) {
  // Without this the previous person's lines would stay above the new ones.
  rows.Clear();
  for (const std::string& line : lines) rows.Add().SetText(line);
}

}  // namespace

void NpcCard::NpcDescription(std::string_view name) {
  const Npc& npc = core.saveData.Npc.at(PersonOfCard(core, name));
  NpcCardPanel& panel = PanelNpcDescription;
  panel.portrait.SetPicture(NpcIcon(npc.Name), npc.Rarity);
  panel.title.SetText("名字：" + ui::Coloured(npc.Name, npc.Rarity));
  panel.rank.SetText(fmt::format("种类：{}\n等级：{}", npc.Kind, npc.Level));
  Fill(panel.values, Values(npc));
  panel.standing.SetText(
      fmt::format("善恶：{}\n声望：{}\n好感：{}", npc.Good, npc.Fame, npc.Feeling));
  Fill(panel.belongings, {Listed("装备：", npc.Equip), Listed("秘籍：", npc.Book),
                          Listed("技能：", npc.Skill), Listed("可偷窃物品：", npc.Item)});
  panel.Show();
}

int PersonOfCard(const Core& core, std::string_view name) {
  // A negative answer from WhatNpc becomes 0, which is a valid index as long as the save holds at
  // least one person.
  return std::max(core.lookups.WhatNpc(name), 0);
}

}  // namespace vantrell
