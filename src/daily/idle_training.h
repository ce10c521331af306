#pragma once

#include <optional>
#include <string>

#include "core/core.h"
#include "daily/network_gate.h"

namespace vantrell {

/// A card at work; lit when its time was over as the panel was drawn.
struct IdleSlotRow : ui::Row {
  using Row::Row;
  ui::Picture icon{this, "icon"};
  ui::Gauge progress{this, "progress"};
  ui::Label title{this, "title"};
  ui::Label exp{this, "exp"};
  ui::Label start{this, "start"};
  ui::Label end{this, "end"};
  ui::Button accelerate{this, "accelerate", "加速"};
  ui::Button complete{this, "complete", "完成"};
  ui::Button claim{this, "claim", "领取"};
  ui::Button cancel{this, "cancel", "取消"};
};

struct IdleTrainingPanel : ui::Panel {
  using Panel::Panel;
  ui::Rows<IdleSlotRow> slots{this, "slots"};
  ui::Label helpBox{this, "helpBox"};
  ui::Button help{this, "help", "帮助"};
  ui::Button add{this, "add", "添加挂机卡"};
  ui::CloseButton close{this};
};

struct IdleCardRow : ui::Row {
  using Row::Row;
  ui::Picture icon{this, "icon"};
  ui::Label title{this, "title"};
  ui::Button place{this, "place", "放入"};
};

struct IdleCardsPanel : ui::Panel {
  using Panel::Panel;
  ui::Rows<IdleCardRow> cards{this, "cards"};
  ui::CloseButton close{this};
};

struct IdleCancelPanel : ui::Panel {
  using Panel::Panel;
  ui::Button confirm{this, "confirm", "放弃"};
  ui::CloseButton close{this, "继续挂机"};
};

/// The experience that an idle card's effect text promises; none when it is worded otherwise.
std::optional<int> IdleCardExp(const Item& card);

/// Cards that earn experience over six hours of the wall clock, whether the game runs or not.
class IdleTraining {
 public:
  IdleTraining(Core& core, NetworkGate& gate);
  static void ListNeeds(Needs& needs);

  void GuajiOpen();

 private:
  void GuajiHelp();
  void GuajiStart();
  void GuajiConfim(const std::string& name);
  void GuajiReward(int index);
  void GuajiAccelerate(int index);
  void GuajiComplete(int index);
  void GuajiCancel(int index);
  void GuajiCancelConfim();
  /// Spends a tool card to give a slot an earlier end.
  void Hasten(int index, std::string_view tool, DateTime end);
  void RemoveSlot(int index);
  void ListSlots();

  Core& core;
  NetworkGate& gate;
  IdleTrainingPanel PanelGuaji;
  IdleCardsPanel chooser;
  IdleCancelPanel cancelDialog;
  int guajiindex = 0;  // the slot that the dialog asks about
};

}  // namespace vantrell
