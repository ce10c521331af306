/*
 * Spends skill points on a manual's next level, whose gains go straight onto the hero and whose
 * last level may also teach a skill, and edits the list of skill indices that the hero takes into
 * battle.
 */
#include "inventory/study.h"

#include <algorithm>

#include "inventory/hero_values.h"
#include "inventory/levels.h"

namespace vantrell {
namespace {

/// Other requirements are shown, but bind nobody.
bool Refuses(const LimitNum& limit, const Character& hero) {
  // A ceiling, unlike the floors below: with a limit of 0, a Good of 1 refuses and 0 passes.
  if (limit.Name == "善恶") return hero.Good > limit.Num;
  // A hero without a value for the name is refused too, since an empty optional compares below a
  // number.
  return (limit.Name == "医术" || limit.Name == "毒术") && SkillValue(hero, limit.Name) < limit.Num;
}

void Master(Core& core, Book& book) {
  if (book.Learn.empty()) return;
  if (core.lookups.WhatSkill(book.Learn) >= 0) return core.grants.AddSkill(book.Learn);

  if (book.Name == "先天功") book.Learn = "战斗中生命为0时有15%几率生命回复25%";
  if (book.Learn == kSelfMutilation) {
    core.hero.Profile = "Character10";
    core.hero.SetName("东方不败");
  }
}

}  // namespace

void BookUse(Core& core, int index) {
  Book& book = core.saveData.Book.at(index);
  Character& hero = core.hero;
  const int cost = AtLevel(book.Use, book.Level);
  if (book.Level >= book.TopLevel()) return core.feedback.InfoShow("秘籍已达到最高等级！");
  if (cost > hero.Point) return core.feedback.InfoShow("技能点不足！");
  if (std::ranges::any_of(book.Limit,
                          [&](const LimitNum& limit) { return Refuses(limit, hero); })) {
    return core.feedback.InfoShow("不满足学习条件！");
  }

  hero.Point -= cost;
  for (const BookAdd& add : book.Add) Raise(hero, add.Name, AtLevel(add.Num, book.Level));
  // Comes before the increment: with a top level of 10, this is the step from 9 to 10, after which
  // the first check refuses. Cost and gains are read at 9 as well.
  if (book.Level == book.TopLevel() - 1) Master(core, book);
  ++book.Level;
}

bool IsInBattleSet(const Character& hero, int index) {
  return std::ranges::count(hero.Skill, index) > 0;
}

void SkillUse(Core& core, int index) {
  if (std::ssize(core.hero.Skill) >= kBattleSetSize) {
    return core.feedback.InfoShow(fmt::format("最多只能同时出战{}个武功！", kBattleSetSize));
  }
  core.hero.Skill.push_back(index);
}

void SkillUnUse(Character& hero, int index) { std::erase(hero.Skill, index); }

}  // namespace vantrell
