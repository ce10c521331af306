/*
 * Rebuilds the market and depot lists from the save, with one row per entry in the save's order.
 * Both share AddRow and differ in the detail text.
 */
#include "inventory/goods_rows.h"

#include <cstdlib>

namespace vantrell {
namespace {

void AddRow(ui::Rows<GoodsRow>& rows, const std::string& name, int price, std::string detail,
            const GoodsHandler& tapped) {
  // Taken before the row is added, so it equals the entry's position in the list. The handler is
  // copied into the closure and may outlive the caller's.
  const int index = rows.Count();
  GoodsRow& row = rows.Add();
  row.icon.SetPicture("Goods" + name);
  row.title.SetText("名字：" + name);
  row.price.SetText(fmt::format("价格：{}", price));
  row.detail.SetText(std::move(detail));
  row.OnTap([tapped, index] { tapped(index); });
}

std::string PriceChange(int price, const LimitNum* base) {
  // No base price, or one of zero, gives no text, which also avoids dividing by zero. A price of
  // 120 on a base of 100 is a rise of 20 percent.
  if (!base || base->Num == 0) return {};
  // The subtraction is done in 64 bits, since the difference of two ints can overflow an int.
  const auto difference = static_cast<float>(std::abs(std::int64_t{price} - base->Num));
  const std::string percent = TwoDecimals(difference / static_cast<float>(base->Num) * 100);
  return price >= base->Num ? fmt::format("+<color=orange>{}</color>%", percent)
                            : fmt::format("-<color=red>{}</color>%", percent);
}

}  // namespace

void ListMarketGoods(const Core& core, ui::Rows<GoodsRow>& rows, const GoodsHandler& tapped) {
  rows.Clear();
  for (const LimitNum& good : core.saveData.MarketGoods) {
    const LimitNum* base = FindLast(core.gameData.Goods, good.Name);
    AddRow(rows, good.Name, good.Num, PriceChange(good.Num, base), tapped);
  }
}

void ListDepotGoods(const Core& core, ui::Rows<GoodsRow>& rows, const GoodsHandler& tapped) {
  rows.Clear();
  for (const DepotGoods& good : core.saveData.DepotGoods) {
    AddRow(rows, good.Name, good.Price, fmt::format("数量：{}", good.Num), tapped);
  }
}

}  // namespace vantrell
