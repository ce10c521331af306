/*
 * Drives a battle through its states, with one Fight shared by the parts that show, move and
 * decide it. Start only stores the terms and holds the story; the next BattleCommon prepares the
 * fighters, and each later frame checks the fallen, then either decides the battle or advances the
 * turns. Decide shows the results, and closing them runs BattleQuit, which clears up and releases
 * the story. Start refuses new terms until then.
 */
#include "battle/battle.h"

#include "battle/fighters.h"
#include "platform/log.h"
#include "ui/rich_text.h"

namespace vantrell {
namespace {

constexpr std::string_view kRevivingManual = "先天功";

bool Revives(const BattleUnit& unit, Draws& draws) {
  // Needs the manual at level 5 or higher, and then succeeds 15 times in 100.
  const BattleSkill* manual = FindLast(unit.m_book, kRevivingManual);
  return manual && manual->Level >= 5 && draws.Chance(0.15f);
}

}  // namespace

Battle::Battle(Core& core, Descriptions& descriptions, QuickPlay& quickPlay)
    : core(core),
      turns(core, fight, display, moves, quickPlay),
      commands(core, fight, terms, display, moves, turns),
      lists(core, descriptions, quickPlay) {
  display.PanelBattle.settings.OnTap([&quickPlay] { quickPlay.Open(); });
  commands.escaped.Connect([this] { Decide(BattleState::kEscape); });
  commands.listWanted.Connect([this](BattleList kind) { lists.Battleuis(kind); });
  lists.skillChosen.Connect([this](int index) { commands.BattleUseSkill(index); });
  lists.medicineChosen.Connect([this](int index) { commands.BattleUseItem(index); });
  results.closed.Connect([this] { BattleQuit(); });
}

void Battle::ListNeeds(Needs& needs) {
  needs.Add(Needs::kBook, kRevivingManual);
  Moves::ListNeeds(needs);
  HeroCommands::ListNeeds(needs);
  BattleResults::ListNeeds(needs);
  Plots::ListNeeds(needs);
}

bool Battle::Start(BattleTerms newTerms) {
  if (battlestate != BattleState::kNull) {
    LogError("A battle cannot start while another is open");
    return false;
  }
  // Checked before anything changes, so a refused start leaves the state and the story alone.
  // Enemies later dereferences its lookups and relies on this.
  for (const std::string& name : newTerms.enemys) {
    if (core.lookups.WhatNpc(name) >= 0) continue;
    LogError("A battle cannot start: there is no person {}", name);
    return false;
  }
  terms = std::move(newTerms);
  battlestate = BattleState::kPrepare;
  core.story.Hold();
  display.PanelBattle.Show();
  return true;
}

void Battle::BattleCommon(float seconds) {
  display.Tick(seconds);
  if (battlestate == BattleState::kPrepare) Prepare();
  // Once decided, the battle stands still while the display goes on ticking behind the results.
  if (battlestate != BattleState::kStart) return;

  // Comes before the outcome is judged, so a hero who rises in this frame has not lost. The hero
  // is also judged before the enemies: if both sides are down, the battle is lost.
  CheckFallen();
  if (!fight.IsStanding(kHeroFighter)) {
    Decide(BattleState::kFail);
  } else if (fight.StandingEnemies().empty()) {
    Decide(BattleState::kSuccess);
  } else {
    turns.Advance(seconds);
  }
  display.Refresh();
}

void Battle::Prepare() {
  // Assigned in place, because the commands hold a reference to this object. The hero comes first,
  // so enemies start at index 1.
  fight = {.m_units = {HeroFighter(core.saveData)}};
  for (BattleUnit& enemy : Enemies()) {
    // Pills are kept for enemies only, so pills[i] belongs to m_units[i + 1]. The level is read
    // before the enemy is moved away.
    fight.pills.push_back(terms.ispeilian ? PillStock{}
                                          : DrawPills(core.draws, enemy.m_level, terms.isArena));
    fight.m_units.push_back(std::move(enemy));
  }
  fallen.assign(fight.m_units.size(), false);
  display.AddFighters();
  turns.Reset();
  battlestate = BattleState::kStart;
}

std::vector<BattleUnit> Battle::Enemies() const {
  if (terms.ispeilian) return {PracticeDummy()};
  if (terms.isArena) return terms.arenas;
  std::vector<BattleUnit> enemies;
  for (const std::string& name : terms.enemys)
    enemies.push_back(EnemyFighter(*FindLast(core.saveData.Npc, name)));
  return enemies;
}

void Battle::CheckFallen() {
  for (int who = 0; who < fight.Count(); ++who) {
    BattleUnit& unit = fight.m_units[who];
    // The flag keeps a failed chance from being drawn again every frame. A unit that rises, say
    // with 100 of 400 HP, has its flag cleared below and gets a new chance at its next fall.
    if (!fight.IsStanding(who) && !fallen[who] && Revives(unit, core.draws)) {
      unit.SetHp(unit.m_hp / 4);
      const std::string manual = core.lookups.cbname(kRevivingManual);
      display.UpdateAction(who, manual);
      display.UpdateMessage(ui::Literal(unit.m_name) + "触发了" + manual);
    }
    fallen[who] = !fight.IsStanding(who);
  }
}

void Battle::Decide(BattleState outcome) {
  battlestate = outcome;
  turns.Reset();
  // The battle may end while targets are still being picked.
  commands.ClosePicker();
  results.BattleResult(outcome);
}

void Battle::BattleQuit() {
  WearOff(core.hero);
  // Must be read before the state is reset, since battlecheck looks at the state. The reset in
  // turn must precede the story's release, or Start would refuse the next battle.
  const bool won = battlecheck();
  battlestate = BattleState::kNull;
  display.PanelBattle.Hide();
  display.Clear();
  // Last, because the story may answer with the next battle.
  core.story.Release(plots.Answer(std::exchange(terms, {}).isPlot, won));
}

}  // namespace vantrell
