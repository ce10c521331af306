/*
 * Fills one shared panel with the hero's skills or medicines and passes on the index of the chosen
 * one. The entries carry an index into the save's list, and both kinds end in Choose, which emits
 * the signal for that kind.
 */
#include "battle/lists.h"

#include "battle/medicines.h"

namespace vantrell {

void BattleLists::Battleuis(BattleList kind) {
  if (kind == BattleList::kSkills) return ShowSkills();
  ShowMedicines();
}

void BattleLists::ShowSkills() {
  PanelBuis.Open("技能", "", "施放");
  for (const int index : core.hero.Skill) {
    const Skill& skill = core.saveData.Skill.at(index);
    PanelBuis.Add({.picture = "Skill" + skill.Name,
                   .rarity = skill.Rarity,
                   .title = core.lookups.csname(skill.Name),
                   .view = [this, index] { descriptions.SkillDescription(index); },
                   .act = [this, index] { Choose(skillChosen, index); },
                   .atOnce = quickPlay.IsSimpleSkill()});
  }
}

void BattleLists::ShowMedicines() {
  PanelBuis.Open("物品", "", "使用");
  for (int index = 0; index < std::ssize(core.saveData.Item); ++index) {
    const Item& item = core.saveData.Item[index];
    // Skipped items still count towards `index`, so it fits the save's list and not the row in the
    // panel.
    if (item.Kind != kMedicineKind || item.Num < 1) continue;
    PanelBuis.Add({.picture = "Item" + item.Name,
                   .rarity = item.Rarity,
                   .title = core.lookups.ciname(item.Name),
                   .count = std::to_string(item.Num),
                   .view = [this, index] { descriptions.ItemDescription(index); },
                   .act = [this, index] { Choose(medicineChosen, index); }});
  }
}

void BattleLists::Choose(const Signal<int>& chosen, int index) {
  // Closing comes first, so that a listener can open the panel again without having it shut
  // afterwards.
  PanelBuis.Close();
  chosen.Emit(index);
}

}  // namespace vantrell
