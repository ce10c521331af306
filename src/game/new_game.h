#pragma once

#include <array>
#include <string>

#include "core/core.h"

namespace vantrell {

struct StatRow : ui::Row {
  using Row::Row;
  ui::Label title{this, "title"};
  ui::Label rolled{this, "rolled"};
};

struct NewGamePanel : ui::Panel {
  using Panel::Panel;
  ui::Picture portrait{this, "portrait"};
  ui::Buttons portraits{this, "portraits"};
  ui::Input heroName{this, "heroName"};
  ui::Rows<StatRow> stats{this, "stats"};
  ui::Button roll{this, "roll", "重新随机"};
  ui::Button start{this, "start", "开始游戏"};
  ui::Button skip{this, "skip", "跳过剧情"};
  ui::Button close{this, "close", "返回"};
};

struct ReplacePanel : ui::Panel {
  using Panel::Panel;
  ui::Label kept{this, "kept"};
  ui::Label advice{this, "advice", "想留下他，先读取自动存档，另起名字存一份。"};
  ui::Button start{this, "start", "仍要开始"};
  ui::CloseButton close{this, "取消"};
};

/// Rolls and names a hero, builds the running game from the catalogue, and starts the story.
class NewGame {
 public:
  static constexpr int kPortraits = 6;

  explicit NewGame(Core& core);
  static void ListNeeds(Needs& needs);

  void StartGame();

 private:
  enum class Opening { kPlay, kSkip };

  void StartStats();
  void StartProfile(int number);
  void StartName() { startname = PanelStart.heroName.Text(); }
  void StartConfim(Opening opening);
  /// Builds the running game once the player has chosen to start.
  void Begin(Opening opening);
  void GiveNameGift();
  void ApplyRolledValues();

  Core& core;
  NewGamePanel PanelStart;
  // A new hero's first day ends in the automatic slot, so the player is asked before another
  // hero's save there is replaced.
  ReplacePanel replace;
  Opening asked = Opening::kPlay;  // what the player chose before being asked
  std::array<int, 13> startstats{};
  std::string startname;
  std::string startprofile;
};

/// Hands the hero the guide, unless they have it.
void GiveGuide(Core& core);

}  // namespace vantrell
