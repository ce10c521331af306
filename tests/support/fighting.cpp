/*
 * Plays a battle to its end through the player's taps. The choice of command is made from the
 * battle's own state, while the command itself goes through captions on the screen, as a player's
 * would. A turn first waits until the hero may act, then taps medicine, a skill or a plain attack,
 * and last the targets. The loop ends once the battle is neither preparing nor under way.
 */
#include "support/fighting.h"

#include "battle/medicines.h"
#include "battle/skill_power.h"
#include "game/game_manager.h"

namespace vantrell {
namespace {

constexpr int kMostTurns = 2'000;
// A share of full health. Below it the hero looks for medicine, and a skill paid in blood may not
// take him below it.
constexpr double kLowHp = 0.35;

/// The medicine that heals most; empty when the hero is well or holds none that is worth a turn.
std::string BestMedicine(const Core& core, const Fight& fight) {
  const BattleUnit& hero = fight.m_units[kHeroFighter];
  std::string best;
  if (hero.Hp() >= kLowHp * hero.m_hp) return best;
  // A medicine must lift the hero by more than 15% of full health to be worth the turn. With 300
  // of 1000 left, it has to bring him above 450; after that, each better one raises the mark.
  double mostHp = hero.Hp() + 0.15 * hero.m_hp;
  for (const Item& item : core.saveData.Item) {
    if (item.Kind != kMedicineKind || item.Num < 1) continue;
    // The medicine is tried on a copy of the hero, so the real fight stays as it is. The same seed
    // gives each medicine the same draws.
    Fight trial{.m_units = {hero}};
    Draws draws(0);
    TakeMedicine(trial, draws, kHeroFighter, item.Name);
    if (trial.m_units[kHeroFighter].Hp() <= mostHp) continue;
    mostHp = trial.m_units[kHeroFighter].Hp();
    best = item.Name;
  }
  return best;
}

/// Empty when a plain attack does as much.
std::string BestSkill(const Core& core, const Fight& fight) {
  const BattleUnit& hero = fight.m_units[kHeroFighter];
  const int enemies = static_cast<int>(fight.StandingEnemies().size());
  std::string best;
  double mostHarm = 1;
  for (const int index : core.hero.Skill) {
    const Skill& skill = core.saveData.Skill.at(index);
    // With 600 of 1000 health, a skill paid in blood may cost up to 250.
    const double means = CostsBlood(skill) ? hero.Hp() - kLowHp * hero.m_hp : hero.Mp();
    if (skill.Skillobject != kAtEnemies || skill.Name == "北冥神功" ||
        means < BattleSkillMp(hero, skill, skill.Level))
      continue;
    const Action action{.actionnow = skill.Name, .skilllevel = skill.Level};
    // Targets beyond the enemies still standing add nothing: power 50, struck twice at up to three
    // targets, counts as 200 against two enemies.
    const double harm = SkillPower(core.gameData, core.lookups, fight, action, skill) *
                        AtLevel(skill.Times, skill.Level) *
                        std::min(AtLevel(skill.Target, skill.Level), enemies);
    if (harm <= mostHarm) continue;
    mostHarm = harm;
    best = skill.Name;
  }
  return best;
}

void Choose(Player& player, std::string_view list, const std::string& name, std::string_view verb) {
  player.Tap(list);
  player.Tap(name);
  if (player.CanTap("查看")) player.Tap(verb);
}

void TakeTurn(Player& player, const Fight& fight) {
  if (const std::string medicine = BestMedicine(player.GameCore(), fight); !medicine.empty()) {
    Choose(player, "物品", medicine, "使用");
  } else if (const std::string skill = BestSkill(player.GameCore(), fight); !skill.empty()) {
    Choose(player, "技能", skill, "施放");
  } else {
    player.Tap("攻击");
  }

  std::vector<int> enemies = fight.StandingEnemies();
  std::ranges::stable_sort(enemies, {}, [&](int who) { return fight.m_units[who].Hp(); });
  for (const int who : enemies) {
    const BattleUnit& enemy = fight.m_units[who];
    // A skill may take fewer targets than there are enemies, so tapping stops once the target
    // panel is gone.
    if (player.TopPanel() == "battle/Target") player.Tap(AmountText(enemy.Hp(), enemy.m_hp));
  }
}

}  // namespace

bool AwaitHeroTurn(Player& player) {
  const Battle& battle = player.Game().battle;
  const auto running = [&] {
    return battle.State() == BattleState::kPrepare || battle.State() == BattleState::kStart;
  };
  player.WaitUntil([&] { return battle.AwaitsHero() || !running(); }, 600);
  return running();
}

BattleState FightToTheEnd(Player& player) {
  const Battle& battle = player.Game().battle;
  if (battle.State() == BattleState::kNull)
    throw PlayError("there is no battle. The screen:\n" + player.Dump());
  for (int turns = 0; AwaitHeroTurn(player); ++turns) {
    if (turns > kMostTurns) throw PlayError("the battle does not end");
    TakeTurn(player, battle.fight);
  }
  // Read before the box is closed, so that the answer does not depend on what closing does to the
  // battle.
  const BattleState outcome = battle.State();
  if (player.TopPanel() == "battle/Result") player.Tap("close");
  return outcome;
}

}  // namespace vantrell
