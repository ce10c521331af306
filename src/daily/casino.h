#pragma once

#include <array>
#include <optional>

#include "core/core.h"

namespace vantrell {

struct DiceArea : ui::Widget {
  using Widget::Widget;
  // A die is lit while it tumbles.
  std::array<ui::Label, 3> dice{{{this, "first"}, {this, "second"}, {this, "third"}}};
  ui::Label result{this, "result"};
  ui::Button big{this, "big", "大"};
  ui::Button small{this, "small", "小"};
};

struct HandArea : ui::Widget {
  using Widget::Widget;
  ui::Picture house{this, "house"};
  ui::Label result{this, "result"};
  ui::Buttons hands{this, "hands"};
};

struct CasinoPanel : ui::Panel {
  using Panel::Panel;
  ui::Button chooseDice{this, "chooseDice", "猜大小"};
  ui::Button chooseHands{this, "chooseHands", "猜拳"};
  DiceArea diceArea{this, "diceArea"};
  HandArea handArea{this, "handArea"};
  ui::Label chips{this, "chips"};
  ui::Label stake{this, "stake"};
  ui::Button bet{this, "bet", "加注"};
  ui::Button close{this, "close", "离开"};
};

/// Two games against the house. Chips move only when a game is settled.
class Casino {
 public:
  explicit Casino(Core& core);
  static void ListNeeds(Needs& needs);

  void OpenCasino();
  /// Changes all chips into money.
  void CasinoExchange();

 private:
  enum Game { kDice, kHands };

  void CloseCasino();
  void CasinoGame(Game kind);
  void CasinoAdd();
  void CasinoDaXiao(bool guessSmall);
  Routine daxiao(bool guessSmall);
  void CasinoCaiQuan(int hand);
  /// Pays or takes that many times the stake.
  void Settle(int stakes);
  void CasinoReset();
  void ShowGame(std::optional<Game> game);
  void ShowStake();

  Core& core;
  CasinoPanel PanelCasino;
  Game casinokind = kDice;
  int casinopoint = 0;    // the stake, in chips
  int casinoturn = 0;     // throws that count
  int casinosuccess = 0;  // throws won
  bool iscasino = false;  // a game is under way
  Routines routines{core.frames};
};

}  // namespace vantrell
