#pragma once

#include "core/save_slots.h"
#include "inventory/offers.h"
#include "online/account.h"

namespace vantrell {

/// The operator's offers for martial coins: equipment points, dungeon energy, or an item.
class TreasureHouse {
 public:
  TreasureHouse(Core& core, Calls& calls, Account& account, SaveSlots& saves);
  static void ListNeeds(Needs& needs);

  void BaokuOpen();

 private:
  void AddOffer(const std::string& offer, int price);
  void DuiHuanBaoku(const std::string& offer, int price);

  Core& core;
  Calls& calls;
  Account& account;
  SaveSlots& saves;
  OffersPanel PanelBaoku;
};

}  // namespace vantrell
