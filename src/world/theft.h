#pragma once

#include "world/interaction.h"
#include "world/item_offers.h"

namespace vantrell {

/// Picking the current person's pockets.
class Theft {
 public:
  Theft(Core& core, Interaction& interaction, ItemOffers& offers);

  static void ListNeeds(Needs& needs);

 private:
  void ShowUI();
  void StealAction(const Item& item);
  void Succeed(const Item& item);
  void GetCaught();

  Core& core;
  Interaction& interaction;
  ItemOffers& offers;
};

/// The hero's chance of stealing `item`; it may exceed 1. Draws once, except for the rarest things.
float StealChance(Core& core, const Item& item);

}  // namespace vantrell
