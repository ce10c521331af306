/*
 * Turns names of catalogue items into list entries, so that a caller gives just a name, an
 * optional count and what to do with the item.
 */
#include "world/item_offers.h"

#include "platform/log.h"

namespace vantrell {

void ItemOffers::AddItem(std::string_view name, std::optional<int> count,
                         std::function<void(const Item&)> act) {
  // The row's handlers keep this pointer, so the catalogue must stay in place while the rows
  // exist.
  const Item* item = FindLast(core.gameData.Item, name);
  if (!item) return LogError("The catalogue has no item named {}", name);
  Add({.picture = "Item" + item->Name,
       .rarity = item->Rarity,
       .title = core.lookups.ciname(name),
       .count = count ? std::to_string(*count) : "",
       .view = [this, item] { InterectDescription(*item); },
       .act = [item, act = std::move(act)] { act(*item); }});
}

void ItemOffers::InterectDescription(const Item& item) {
  HideBox();
  descriptions.ItemDescription(item);
}

}  // namespace vantrell
