#pragma once

#include "core/core.h"
#include "daily/network_gate.h"

namespace vantrell {

struct SignInPanel : ui::Panel {
  using Panel::Panel;
  ui::Buttons PanelQianDao{this, "days"};  // the one that can be claimed now is lit
  ui::CloseButton close{this};
};

/// Seven growing rewards, one for each calendar day on which the player comes to claim it.
class SignIn {
 public:
  SignIn(Core& core, NetworkGate& gate);
  static void ListNeeds(Needs& needs);

  void QianDaoOpen();

 private:
  void QianDaoReceive(int step);
  void QianDaoReward(int step);
  void ListDays();
  bool HasClaimedToday() const;

  Core& core;
  NetworkGate& gate;
  SignInPanel PanelQD;
};

}  // namespace vantrell
