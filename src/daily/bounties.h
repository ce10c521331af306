#pragma once

#include <vector>

#include "core/core.h"

namespace vantrell {

struct BountyRow : ui::Row {
  using Row::Row;
  ui::Picture icon{this, "icon"};
  ui::Label title{this, "title"};
  ui::Label progress{this, "progress"};
  ui::Label rewards{this, "rewards"};
  ui::Button accept{this, "accept", "接取"};
  ui::Button handIn{this, "handIn", "交付"};
};

struct BountyBoardPanel : ui::Panel {
  using Panel::Panel;
  ui::Rows<BountyRow> bounties{this, "bounties"};
  ui::CloseButton close{this};
};

struct OwnBountiesPanel : ui::Panel {
  using Panel::Panel;
  ui::Label summary{this, "summary"};
  ui::CloseButton close{this};
};

/// The people whom the board may name to a hero of that level.
std::vector<const Npc*> BountyTargets(const GameData& gameData, int heroLevel);

/// The notice board: the day's bounties, taken and handed in. Battles count the defeats.
class Bounties {
 public:
  explicit Bounties(Core& core);
  static void ListNeeds(Needs& needs);

  /// Charges for the bounties left unfinished, and rolls the day's.
  void XuanShangNew();
  void XuanShangShow();
  void XuanShangDetail();

 private:
  void XuanShangReceive(int index);
  void XuanShangComplete(int index);

  Core& core;
  BountyBoardPanel PanelXuanShang;
  OwnBountiesPanel PanelXuanShangDetail;
};

}  // namespace vantrell
