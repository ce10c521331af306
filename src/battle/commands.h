#pragma once

#include "battle/lists.h"
#include "battle/terms.h"
#include "battle/turns.h"

namespace vantrell {

/// Keeps its place while it is hidden, so that the picker mirrors the enemies' cards.
struct TargetButton : ui::ButtonRow {
  using ButtonRow::ButtonRow;
  ui::Picture portrait{this, "portrait"};
  ui::Gauge hp{this, "hp"};
};

struct TargetPanel : ui::Panel {
  using Panel::Panel;
  ui::Label prompt{this, "prompt"};
  ui::Rows<TargetButton> targets{this, "targets"};
  ui::CloseButton close{this, "取消"};
};

/// The hero's turn: the four commands, paying for a skill, and picking targets. A command is taken
/// only while the battle waits for one.
class HeroCommands {
 public:
  HeroCommands(Core& core, Fight& fight, const BattleTerms& terms, BattleDisplay& display,
               Moves& moves, Turns& turns);
  static void ListNeeds(Needs& needs);

  // An index is one into the save's list.
  void BattleUseSkill(int index);
  void BattleUseItem(int index);
  void ClosePicker() { BattleTarget.Hide(); }

  Signal<BattleList> listWanted;
  Signal<> escaped;

 private:
  void PlayerAction(const std::function<void()>& command);
  void Escape();
  void BattleSkillConfim(const Skill& skill, int level);
  /// Lets the player pick `count` enemies, unless there is no choice.
  void ShowTargets(int count);
  void Targets(int who, int count);
  void ShowPrompt(int count);
  void Act();

  Core& core;
  Fight& fight;
  const BattleTerms& terms;
  BattleDisplay& display;
  Moves& moves;
  Turns& turns;
  TargetPanel BattleTarget;
  Action action;  // the one being put together
};

/// By the hero's level against the enemies' mean, the fallen included.
float EscapeChance(const Fight& fight);

}  // namespace vantrell
