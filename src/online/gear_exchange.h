#pragma once

#include "core/save_slots.h"
#include "inventory/offers.h"
#include "online/account.h"

namespace vantrell {

struct GearOffer {
  const Equip* pattern;
  int points;
};

/// Every template of a level high enough, in catalogue order.
std::vector<GearOffer> GearOffers(const GameData& catalogue);

/// Turns the account's equipment points into high-level pieces of the three best rarities.
class GearExchange {
 public:
  GearExchange(Core& core, Account& account, SaveSlots& saves);

  void OpenDuiHuan();

 private:
  void DuiHuanEquip(const GearOffer& offer);
  void ShowPoints();

  Core& core;
  Account& account;
  SaveSlots& saves;
  OffersPanel PanelDuiHuan;
  int awaited = 0;  // pieces paid for that have not arrived yet
};

}  // namespace vantrell
