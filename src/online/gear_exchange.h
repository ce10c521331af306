#pragma once

#include <map>

#include "core/save_slots.h"
#include "inventory/offers.h"
#include "online/journal.h"

namespace vantrell {

struct GearOffer {
  const Equip* pattern;
  int points;
};

/// Every template of a level high enough, in catalogue order.
std::vector<GearOffer> GearOffers(const GameData& catalogue);

/// Turns the account's equipment points into high-level pieces of the three best rarities.
///
/// Each exchange is kept on the device until its piece is in the slot, its points held meanwhile:
/// the record's change comes first, and the piece is made once that change is known to stand.
/// Opening the exchange asks again about what an earlier try left, in the slot that it began in.
class GearExchange {
 public:
  GearExchange(Core& core, Calls& calls, Account& account, SaveSlots& saves);

  void OpenDuiHuan();

 private:
  void DuiHuanEquip(const GearOffer& offer);
  /// Whether the catalogue has a piece of that name that can be made, which an exchange gives.
  bool CanMake(const std::string& name) const;
  void DefineExchanges();
  void ShowPoints();

  Core& core;
  Calls& calls;
  Account& account;
  SaveSlots& saves;
  OffersPanel PanelDuiHuan;
  Journal exchanges{core, calls, account, "gear", &saves};
  /// The exchange that waits for each piece, and what it does once the piece is there, by the
  /// piece's number.
  std::map<int, std::pair<wire::Row, std::function<void()>>> awaited;
};

}  // namespace vantrell
