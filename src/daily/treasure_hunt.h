#pragma once

#include "core/core.h"
#include "inventory/offers.h"
#include "inventory/rewards.h"
#include "ui/behaviours.h"

namespace vantrell {

struct TreasurePanel : ui::Panel {
  explicit TreasurePanel(Core& core)
      : Panel(core.screen, "daily/Treasure"), cards(this, "cards", core) {}
  RewardGrid cards;
  ui::Button chest{this, "chest"};  // lit once it is open
  ui::Shinning glow{this, "glow"};
  ui::CloseButton close{this};
};

/// Spends tickets on a chest of reward cards. It cannot be left while a card is unclaimed.
class TreasureHunt {
 public:
  explicit TreasureHunt(Core& core);
  static void ListNeeds(Needs& needs);

  void Open();
  void Tick(float seconds) { PanelTreasure.glow.Tick(seconds); }

 private:
  void BuyTreasure(int tier);
  Routine CreateTreasure(int tier, float seconds);
  void ShowChest(bool open);
  void ShowTickets();

  Core& core;
  OffersPanel hunts;
  TreasurePanel PanelTreasure{core};
  Routines routines{core.frames};
};

}  // namespace vantrell
