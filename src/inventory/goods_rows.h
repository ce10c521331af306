#pragma once

#include <functional>

#include "core/core.h"

// The rows of the market's two pages. `GoodsList.qml` draws either.
namespace vantrell {

struct GoodsRow : ui::ButtonRow {
  using ButtonRow::ButtonRow;
  ui::Picture icon{this, "icon"};
  ui::Label title{this, "title"};
  ui::Label price{this, "price"};
  ui::Label detail{this, "detail"};  // the change of price, or the units held
};

/// Told the tapped row's index in the list that it shows.
using GoodsHandler = std::function<void(int index)>;

/// Rebuilds `rows` from `SaveData::MarketGoods`.
void ListMarketGoods(const Core& core, ui::Rows<GoodsRow>& rows, const GoodsHandler& tapped);
/// Rebuilds `rows` from `SaveData::DepotGoods`.
void ListDepotGoods(const Core& core, ui::Rows<GoodsRow>& rows, const GoodsHandler& tapped);

}  // namespace vantrell
