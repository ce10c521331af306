#pragma once

#include "online/account.h"

namespace vantrell {

struct LeaderboardPanel : ui::Panel {
  using Panel::Panel;
  ui::Buttons boards{this, "boards"};
  ui::Rows<ui::LabelRow> ranks{this, "ranks"};  // lit where somebody holds the rank
  ui::CloseButton close{this};
};

/// The best players by each of the five counters that they have uploaded.
class Leaderboard {
 public:
  enum Key { kMoney, kBook, kSkill, kZhanli, kLeitai };

  Leaderboard(Core& core, Calls& calls, Account& account);

  void CloudChart(Key key);

 private:
  void Show(Key key, const std::vector<GameUser>& best);

  Calls& calls;
  Account& account;
  LeaderboardPanel PanelChart;
};

}  // namespace vantrell
