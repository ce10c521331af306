#pragma once

#include "world/interaction.h"
#include "world/item_offers.h"

namespace vantrell {

/// Giving presents to the current person, for their favour.
class GiftGiving {
 public:
  GiftGiving(Core& core, Interaction& interaction, ItemOffers& offers);

  static void ListNeeds(Needs& needs);

 private:
  void ShowUI();
  void GiftAction(const Item& gift);
  void TellStory(std::string_view gift, std::string_view person);
  void CountSachet();

  Core& core;
  Interaction& interaction;
  ItemOffers& offers;
  int giftnum = 0;  // the sachets that 郭芙 has had; not saved
};

}  // namespace vantrell
