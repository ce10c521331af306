#pragma once

#include "core/save_slots.h"
#include "inventory/offers.h"
#include "online/journal.h"

namespace vantrell {

/// The operator's offers for martial coins: equipment points, dungeon energy, or an item.
///
/// Each exchange is kept on the device until its effect is stored, its price held meanwhile: the
/// record's change comes first, and an item reaches the slot once that change is known to stand.
/// Opening the treasure house asks again about what an earlier try left, in the slot that it began
/// in.
class TreasureHouse {
 public:
  TreasureHouse(Core& core, Calls& calls, Account& account, SaveSlots& saves);
  static void ListNeeds(Needs& needs);

  void BaokuOpen();

 private:
  void AddOffer(const std::string& offer, int price);
  void DuiHuanBaoku(const std::string& offer, int price);
  void DefineExchanges();
  void ShowCoins();

  Core& core;
  Calls& calls;
  Account& account;
  SaveSlots& saves;
  OffersPanel PanelBaoku;
  Journal exchanges{core, calls, account, "exchange", &saves};
};

}  // namespace vantrell
