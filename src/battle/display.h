#pragma once

#include <limits>

#include "battle/fight.h"
#include "core/core.h"

namespace vantrell {

/// A text that shows for a moment.
class Flash : public ui::Label {
 public:
  explicit Flash(Widget* parent, std::string_view name = "row");

  void Play(std::string text);
  void Tick(float seconds);

 private:
  float left = 0;
};

struct StateIcon : ui::Picture {
  explicit StateIcon(Widget* list) : Picture(list, "row") {}
};

struct StateEntry : ui::Row {
  using Row::Row;
  ui::Picture icon{this, "icon"};
  ui::Label title{this, "title"};
  ui::Label layers{this, "layers"};
};

/// Lit during its fighter's turn, and replayed when the fighter is hurt.
struct FighterCard : ui::ButtonRow {
  using ButtonRow::ButtonRow;
  ui::Picture portrait{this, "portrait"};
  ui::Label title{this, "title"};
  ui::Label level{this, "level"};
  ui::Gauge hp{this, "hp"};
  ui::Gauge mp{this, "mp"};
  Flash caption{this, "caption"};
  Flash notice{this, "notice"};
  ui::Rows<Flash> numbers{this, "numbers"};
  ui::Rows<StateIcon> icons{this, "icons"};     // the states that it holds now
  ui::Rows<StateEntry> states{this, "states"};  // with their layers, as they were at the last tap
};

/// Its value is its place on the turn bar.
struct TurnMarker : ui::Gauge {
  static constexpr float kStart = 460;
  static constexpr float kEnd = -460;

  explicit TurnMarker(Widget* list) : Gauge(list, "row") {}
  ui::Picture portrait{this, "portrait"};
};

/// Lit while the battle waits for one of them.
struct CommandBar : ui::Widget {
  using Widget::Widget;
  ui::Button attack{this, "attack", "攻击"};
  ui::Button skill{this, "skill", "技能"};
  ui::Button item{this, "item", "物品"};
  ui::Button escape{this, "escape", "逃跑"};
};

struct BattlePanel : ui::Panel {
  using Panel::Panel;
  ui::Rows<FighterCard> BattleEnemy{this, "enemies"};
  ui::Rows<TurnMarker> BattleTurn{this, "markers"};
  ui::Log BattleMessage{this, "log", std::numeric_limits<int>::max()};
  ui::Rows<FighterCard> BattlePlayer{this, "heroes"};
  CommandBar commands{this, "commands"};
  ui::Button settings{this, "settings", "设置"};
};

/// The battle's screen: a card and a marker for each fighter, and the log.
class BattleDisplay final : public Commentary {
 public:
  BattleDisplay(Core& core, const Fight& fight)
      : PanelBattle(core.screen, "battle/Battle"), core(core), fight(fight) {}

  void AddFighters();
  void Clear();
  /// Brings the cards up to date with their fighters.
  void Refresh();
  /// Lets captions, notices and numbers fade.
  void Tick(float seconds);

  void UpdateMessage(std::string line) override;
  void UpdateAction(int who, std::string caption) override;
  void ShowNotice(int who, std::string notice) override;
  void ShowDemage(int who, float demage) override;

  void PlaceMarker(int who, float position);
  void SetActing(int who, bool acting);
  /// Draws a fighter as its card does, for whoever else offers it.
  void Portray(int who, ui::Picture& portrait) const;

  BattlePanel PanelBattle;

 private:
  void ShowStates(int who);

  Core& core;
  const Fight& fight;
  std::vector<FighterCard*> whatunit;
};

/// Such as "279.40/900".
std::string AmountText(double amount, double maximum);
/// Fills a bar of HP or MP.
void ShowAmount(ui::Gauge& bar, double amount, double maximum);

}  // namespace vantrell
