#pragma once

#include "core/core.h"

namespace vantrell {

struct InteractionPanel : ui::Panel {
  using Panel::Panel;
  ui::Picture portrait{this, "portrait"};
  ui::Label title{this, "title"};
  ui::Label kind{this, "kind"};
  ui::Button talk{this, "talk", "对话"};
  ui::Button trade{this, "trade", "交易"};
  ui::Button gift{this, "gift", "送礼"};
  ui::Button steal{this, "steal", "偷窃"};
  ui::Button fight{this, "fight", "战斗"};
  ui::CloseButton close{this};
};

/// The person whom the hero is dealing with, and the panel of things to do with them.
class Interaction {
 public:
  explicit Interaction(Core& core);

  /// Makes that person the current one.
  void NpcInterect(std::string_view name);
  void CloseInterect() { PanelInterect.Hide(); }

  /// Stays the same after the panel has closed.
  Npc& CurrentNpc() const { return core.saveData.Npc.at(npcname); }

  // The panel's buttons.
  Signal<> talkWanted;
  Signal<> tradeWanted;
  Signal<> giftWanted;
  Signal<> theftWanted;
  Signal<> fightWanted;

 private:
  Core& core;
  InteractionPanel PanelInterect;
  int npcname = 0;  // the current person's index in the save
};

}  // namespace vantrell
