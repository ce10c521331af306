#pragma once

#include "inventory/descriptions.h"
#include "world/interaction_list.h"

namespace vantrell {

/// The interaction list that trade, gifts and stealing share. Its rows are catalogue items.
class ItemOffers : public InteractionList {
 public:
  ItemOffers(Core& core, Descriptions& descriptions)
      : InteractionList(core.screen), core(core), descriptions(descriptions) {}

  /// A name that the catalogue lacks is logged and gets no row.
  void AddItem(std::string_view name, std::optional<int> count,
               std::function<void(const Item&)> act);

 private:
  void InterectDescription(const Item& item);

  Core& core;
  Descriptions& descriptions;
};

}  // namespace vantrell
