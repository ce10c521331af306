#include "battle/lists.h"

#include "battle/medicines.h"

namespace vantrell {

BattleLists::BattleLists(Core& core, Descriptions& descriptions, const QuickPlay& quickPlay)
    : core(core),
      descriptions(descriptions),
      quickPlay(quickPlay),
      PanelBuis(core.screen, "battle/List"),
      Box(core.screen, "battle/Box") {}

void BattleLists::ShowSkills() {
  Open("技能");
  for (const int index : core.hero.Skill) {
    const Skill& skill = core.saveData.Skill.at(index);
    BattleListRow& row = PanelBuis.rows.Add();
    row.icon.SetPicture("Skill" + skill.Name, skill.Rarity);
    row.SetText(core.lookups.csname(skill.Name));
    const auto cast = [this, index] { Choose(skillChosen, index); };
    if (quickPlay.IsSimpleSkill()) {
      row.OnTap(cast);
    } else {
      row.OnTap([this, index, cast] {
        ShowBox([this, index] { descriptions.SkillDescription(index); }, "施放", cast);
      });
    }
  }
}

void BattleLists::ShowMedicines() {
  Open("物品");
  for (int index = 0; index < std::ssize(core.saveData.Item); ++index) {
    const Item& item = core.saveData.Item[index];
    if (item.Kind != kMedicineKind || item.Num < 1) continue;
    BattleListRow& row = PanelBuis.rows.Add();
    row.icon.SetPicture("Item" + item.Name, item.Rarity);
    row.SetText(core.lookups.ciname(item.Name));
    row.count.SetText(std::to_string(item.Num));
    row.OnTap([this, index] {
      ShowBox([this, index] { descriptions.ItemDescription(index); }, "使用",
              [this, index] { Choose(medicineChosen, index); });
    });
  }
}

void BattleLists::Open(std::string title) {
  PanelBuis.title.SetText(std::move(title));
  PanelBuis.rows.Clear();
  PanelBuis.Show();
}

void BattleLists::ShowBox(std::function<void()> view, std::string verb, std::function<void()> act) {
  Box.view.OnTap(std::move(view));
  Box.act.SetText(std::move(verb));
  Box.act.OnTap(std::move(act));
  Box.Show();
}

void BattleLists::Choose(const Signal<int>& chosen, int index) {
  Box.Hide();
  PanelBuis.Hide();
  chosen.Emit(index);
}

}  // namespace vantrell
