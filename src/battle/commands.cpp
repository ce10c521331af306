/*
 * Turns the player's taps into an Action and hands it to Moves. Attack goes straight to the
 * targets, while skills and medicines first ask for a list, whose choice comes back as
 * BattleUseSkill or BattleUseItem. ShowTargets and Targets fill in the action's targets, and Act
 * carries it out and ends the turn. A medicine or a failed escape also ends the turn, and a
 * successful escape is left to whoever listens to escaped.
 */
#include "battle/commands.h"

#include "battle/skill_power.h"

namespace vantrell {
namespace {

constexpr std::string_view kPoisonPalm = "五毒掌";
constexpr std::string_view kPoisonPowder = "五毒粉";
constexpr int kPowderTargets = 4;

}  // namespace

// A hero of level 20 against levels 15 and 17 has a lead of 20 + 5 - 16 = 9, which gives 9 / 25 +
// 0.225 = 0.585. The chance never falls below 0.225 and reaches 1 from a lead of 20. There must be
// at least one enemy, because the mean divides by their number.
float EscapeChance(const Fight& fight) {
  std::int64_t levels = 0;
  for (int who = 1; who < fight.Count(); ++who) levels += fight.m_units[who].m_level;
  const std::int64_t lead = fight.m_units[kHeroFighter].m_level + 5 - levels / (fight.Count() - 1);
  return std::clamp(static_cast<float>(lead) / 25, 0.0f, 0.775f) + 0.225f;
}

HeroCommands::HeroCommands(Core& core, Fight& fight, const BattleTerms& terms,
                           BattleDisplay& display, Moves& moves, Turns& turns)
    : core(core),
      fight(fight),
      terms(terms),
      display(display),
      moves(moves),
      turns(turns),
      BattleTarget(core.screen, "battle/Target") {
  const auto bind = [this](ui::Button& button, std::function<void()> command) {
    button.OnTap([this, command] { PlayerAction(command); });
  };
  CommandBar& bar = display.PanelBattle.commands;
  bind(bar.attack, [this] {
    // Drops the skill and any targets left from a pick that was cancelled.
    action = {};
    ShowTargets(1);
  });
  bind(bar.skill, [this] { listWanted.Emit(BattleList::kSkills); });
  bind(bar.item, [this] { listWanted.Emit(BattleList::kMedicines); });
  bind(bar.escape, [this] { Escape(); });
}

void HeroCommands::ListNeeds(Needs& needs) {
  needs.Add(Needs::kSkill, kPoisonPalm);
  needs.Add(Needs::kItem, kPoisonPowder);
}

void HeroCommands::BattleUseSkill(int index) {
  const Skill& learned = core.saveData.Skill.at(index);
  const Skill* skill = FindLast(core.gameData.Skill, learned.Name);
  if (!skill) return;

  BattleUnit& hero = fight.m_units[kHeroFighter];
  const int skillmp = BattleSkillMp(hero, *skill, learned.Level);
  // Some skills are paid for in HP, the others in MP; having exactly the cost is enough.
  if (CostsBlood(*skill) ? hero.Hp() < skillmp : hero.Mp() < skillmp) {
    return core.feedback.InfoShow(CostsBlood(*skill) ? "生命不足，无法施放！"
                                                     : "内力不足，无法施放！");
  }
  // Paid before the targets are picked, which is why the picker then offers no way out.
  PayForSkill(hero, *skill, skillmp);
  BattleSkillConfim(*skill, learned.Level);
}

void HeroCommands::BattleUseItem(int index) {
  // A copy, since the name is still needed while AddItem changes the list it came from.
  const std::string name = core.saveData.Item.at(index).Name;
  moves.BattleItemConfim(kHeroFighter, name);
  turns.EndAction();
  core.grants.AddItem(name, -1);
}

void HeroCommands::PlayerAction(const std::function<void()>& command) {
  // With nobody acting the player is told to wait. While somebody other than the hero acts, the
  // tap is dropped without a word.
  if (!turns.IsAnyoneActing()) return display.UpdateMessage("行动条未走完。");
  if (turns.AwaitsHero()) command();
}

void HeroCommands::Escape() {
  if (terms.isPlot != BattleTerms::kNone) return display.UpdateMessage("剧情战斗，无法逃跑！");
  if (fight.m_units[1].m_name == kPracticeDummy) {
    display.UpdateMessage("陪练结束，如果满意下次还来找我啊！");
    escaped.Emit();
  } else if (core.draws.Chance(EscapeChance(fight))) {
    display.UpdateMessage("逃跑成功！");
    escaped.Emit();
  } else {
    display.UpdateMessage("<color=red>逃跑失败！</color>");
    // A failed attempt costs the hero the turn.
    turns.EndAction();
  }
}

void HeroCommands::BattleSkillConfim(const Skill& skill, int level) {
  action = {.actionnow = skill.Name};
  // A skill not aimed at enemies falls on the hero and needs no picker.
  if (skill.Skillobject != kAtEnemies) {
    action.target = {kHeroFighter};
    return Act();
  }
  // With a powder in the bag, this skill spends one and reaches up to four enemies, whatever its
  // own level allows.
  action.iswudu = skill.Name == kPoisonPalm && core.lookups.ItemCheck(kPoisonPowder, 1);
  if (action.iswudu) core.grants.AddItem(kPoisonPowder, -1);
  ShowTargets(action.iswudu ? kPowderTargets : std::max(AtLevel(skill.Target, level), 1));
}

void HeroCommands::ShowTargets(int count) {
  // With three standing and a count of four, all three are taken at once. So the picker opens only
  // when more enemies stand than are needed, and a pick can always be completed.
  if (std::vector<int> standing = fight.StandingEnemies(); std::ssize(standing) <= count) {
    action.target = std::move(standing);
    return Act();
  }
  BattleTarget.targets.Clear();
  // The fallen get a hidden button too, which keeps button who - 1 matched to fighter who.
  for (int who = 1; who < fight.Count(); ++who) {
    TargetButton& button = BattleTarget.targets.Add();
    button.SetShown(fight.IsStanding(who));
    button.SetText(fight.cuname(who));
    display.Portray(who, button.portrait);
    ShowAmount(button.hp, fight.m_units[who].Hp(), fight.m_units[who].m_hp);
    button.OnTap([this, who, count] { Targets(who, count); });
  }
  ShowPrompt(count);
  // A skill has been paid for by now.
  BattleTarget.close.SetShown(action.actionnow == kPlainAttack);
  BattleTarget.Show();
}

void HeroCommands::Targets(int who, int count) {
  // Takes the enemy off the picker, so that it is not chosen twice.
  BattleTarget.targets[who - 1].Hide();
  action.target.push_back(who);
  if (std::ssize(action.target) < count) return ShowPrompt(count);
  BattleTarget.Hide();
  Act();
}

void HeroCommands::ShowPrompt(int count) {
  const std::string move =
      action.actionnow == kPlainAttack ? "普通攻击" : core.lookups.csname(action.actionnow);
  // Shows how many are still to pick: 2 after the first of 3.
  BattleTarget.prompt.SetText(
      fmt::format("{}：请选择{}个目标", move, count - std::ssize(action.target)));
}

void HeroCommands::Act() {
  moves.BattleActionNow(action);
  turns.EndAction();
}

}  // namespace vantrell
