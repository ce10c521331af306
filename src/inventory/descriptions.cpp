/*
 * Fills two reusable pop-ups with text about items, manuals, skills and equipment. The first three
 * go through Describe, which replaces the contents of one shared panel and raises it, so a new
 * description takes the place of the last. Equipment uses the other panel, with the viewed piece
 * on one side and the worn one on the other. The save and the catalogue are read and not changed.
 */
#include "inventory/descriptions.h"

#include "inventory/levels.h"
#include "inventory/skill_text.h"
#include "inventory/wearing.h"
#include "ui/rich_text.h"

namespace vantrell {
namespace {

// A null piece means that nothing is worn: the icon is hidden and the text says so. The icon is
// shown again for the next real piece, because the panel is reused.
void Present(CompareSide& side, const Equip* piece) {
  side.icon.SetShown(piece);
  if (!piece) return side.details.SetText("<size=80> 无</size>");
  side.icon.SetPicture("Equip" + piece->Name, piece->Rarity);
  side.details.SetText(fmt::format(
      "{}\n\n种类：{}\n\n效果：{}\n\n等级：{}\n\n售卖价格：{}\n\n限制：{}\n\n评分：{}",
      ui::Coloured(piece->Name, piece->Rarity), ui::Literal(piece->Kind), piece->Effect,
      piece->Level, piece->Sellprice, piece->Limit.empty() ? "无" : "", TwoDecimals(piece->Score)));
}

std::string Gains(const Book& book) {
  std::string text;
  for (const BookAdd& add : book.Add) {
    const double gain = AtLevel(add.Num, book.Level);
    // A gain from 0 up to but not including 1 counts as a share: 0.05 goes to Percent, while 1 or
    // 12 goes to General as a plain number.
    const bool isShare = gain >= 0 && gain < 1;
    text += fmt::format("\n{}{}{}", add.Name, gain < 0 ? "" : "+",
                        isShare ? Percent(gain) : General(gain));
  }
  return text;
}

std::string Requirements(const Book& book) {
  std::string text;
  for (const LimitNum& limit : book.Limit) text += fmt::format("{}{} ", limit.Name, limit.Num);
  return text.empty() ? "无" : text;
}

// Learn holds either a skill's name or free text. If WhatSkill finds the name, the wording says
// that the skill is learnt; otherwise the text itself completes the sentence.
std::string Mastery(const Book& book, const Lookups& lookups) {
  if (book.Learn.empty()) return "无";
  return (lookups.WhatSkill(book.Learn) >= 0 ? "满级后可学会" : "满级后") + book.Learn;
}

}  // namespace

void Descriptions::ItemDescription(const Item& item) {
  Describe("Item" + item.Name, RarityOf(core.gameData.Item, item.Name),
           core.lookups.ciname(item.Name), "种类：" + item.Kind,
           {"效果：" + item.Effect, fmt::format("购买价格：{}", item.Buyprice),
            fmt::format("出售价格：{}", item.Sellprice)});
}

void Descriptions::EquipDescription(const Equip& piece) {
  Present(PanelCompare.viewed, &piece);
  Present(PanelCompare.worn, WornPiece(core.saveData, piece.Kind));
  PanelCompare.Raise();
}

void Descriptions::BookDescription(int index) {
  const Book& book = core.saveData.Book.at(index);
  // At the top level there is no next level to describe, so the conditionals below skip Gains and
  // the cost lookup. Before that, the entry for the current Level is shown as that of the next
  // one.
  const bool mastered = book.Level >= book.TopLevel();
  Describe(
      "Book" + book.Name, RarityOf(core.gameData.Book, book.Name), core.lookups.cbname(book.Name),
      fmt::format("等级：{}/{}", book.Level, book.TopLevel()),
      {"下一级效果：" + (mastered ? "已满级" : Gains(book)),
       mastered ? "已满级" : fmt::format("下一级消耗技能点数：{}", AtLevel(book.Use, book.Level)),
       "学习条件：" + Requirements(book), "特殊：" + Mastery(book, core.lookups)});
}

void Descriptions::SkillDescription(int index) {
  const Skill& skill = core.saveData.Skill.at(index);
  Describe("Skill" + skill.Name, RarityOf(core.gameData.Skill, skill.Name),
           core.lookups.csname(skill.Name), "种类：" + skill.Kind,
           {"本级效果：" + SkillEffectText(skill), SkillProgressText(skill),
            "特殊效果：" + SkillSpecialText(skill),
            fmt::format("当前等级：{}/{}", skill.Level, skill.TopLevel())});
}

void Descriptions::Describe(std::string picture, std::string rarity, const std::string& name,
                            std::string subtitle, std::vector<std::string> paragraphs) {
  DescriptionPanel& panel = PanelDescription;
  panel.icon.SetPicture(std::move(picture), std::move(rarity));
  panel.title.SetText("名字：" + name);
  panel.subtitle.SetText(std::move(subtitle));
  // Without this, the paragraphs of the previous description would stay above the new ones.
  panel.paragraphs.Clear();
  for (std::string& text : paragraphs) panel.paragraphs.Add().SetText(std::move(text));
  panel.Raise();
}

}  // namespace vantrell
