#pragma once

#include "inventory/rewards.h"

namespace vantrell {

struct GiftCodePanel : ui::Panel {
  using Panel::Panel;
  ui::Input Libaoinput{this, "code"};
  ui::Button confirm{this, "confirm", "兑换"};
  ui::CloseButton close{this};
};

/// Redeems each gift code once in a save. The codes themselves are settings.
class GiftCodes {
 public:
  GiftCodes(Core& core, Rewards& rewards);

  static void ListNeeds(Needs& needs);

  void LiBaoOpen();

  /// The test panel's code has been entered.
  Signal<> testPanelWanted;

 private:
  void LiBaoConfim();

  Core& core;
  Rewards& rewards;
  GiftCodePanel PanelLiBao;
};

}  // namespace vantrell
