/*
 * Sells goods through two dialogs and pays the hero by way of core.grants. ItemSell and EquipSell
 * fill the same panel, for a stack and for a single piece, and bind its confirm button to the
 * matching handler; EquipSellAll works from the two choices of the other panel. A completed sale
 * emits sold, so that lists built from the save can be refreshed.
 */
#include "inventory/selling.h"

#include <algorithm>

#include "inventory/equipment_rules.h"
#include "inventory/wearing.h"
#include "ui/rich_text.h"

namespace vantrell {
namespace {

struct LevelCap {
  std::string_view caption;
  int level;
};

constexpr LevelCap kLevelCaps[] = {{"不限", 100}, {"10级", 10}, {"20级", 20},
                                   {"30级", 30},  {"40级", 40}, {"50级", 50}};

}  // namespace

Seller::Seller(Core& core)
    : core(core),
      PanelSell(core.screen, "inventory/Sell"),
      PanelSellAll(core.screen, "inventory/SellAll") {
  PanelSell.quantity.slider.OnChange([this] { ItemSellChange(); });

  std::vector<std::string> rarities;
  // Options go in table order, since EquipSellAll uses the chosen position as an index into Rarity
  // and kLevelCaps.
  for (const std::string_view rarity : Rarity) rarities.push_back(ChRarity(rarity));
  std::vector<std::string> levels;
  for (const LevelCap& cap : kLevelCaps) levels.emplace_back(cap.caption);
  PanelSellAll.equipsellrarity.SetOptions(std::move(rarities));
  PanelSellAll.equipselllevel.SetOptions(std::move(levels));
  PanelSellAll.confirm.OnTap([this] { EquipSellAll(); });
}

void Seller::ItemSell(const Item& stack) {
  // Stored before the labels are filled, because Total multiplies by the price in offered.
  offered = stack;
  OpenDialog(true, "Item" + stack.Name, stack.Name, RarityOf(core.gameData.Item, stack.Name));
  PanelSell.quantity.slider.SetRange(0, stack.Num);
  PanelSell.quantity.slider.SetValue(0);
  ItemSellChange();
  PanelSell.confirm.OnTap([this] { ItemSellConfim(); });
}

void Seller::EquipSell(int index) {
  const Equip& piece = core.saveData.Equip.at(index);
  OpenDialog(false, "Equip" + piece.Name, piece.Name, piece.Rarity);
  PanelSell.price.SetText(fmt::format("价格：{}", piece.Sellprice));
  PanelSell.confirm.OnTap([this, index] { EquipSellConfim(index); });
}

void Seller::OpenDialog(bool isStack, std::string picture, const std::string& name,
                        const std::string& rarity) {
  PanelSell.icon.SetPicture(std::move(picture), rarity);
  PanelSell.title.SetText(ui::Coloured(name, rarity));
  PanelSell.quantity.SetShown(isStack);
  PanelSell.price.SetShown(!isStack);
  PanelSell.Show();
}

float Seller::Total() const {
  return static_cast<float>(PanelSell.quantity.slider.Value()) *
         static_cast<float>(offered.Sellprice);
}

void Seller::ItemSellChange() {
  QuantitySection& quantity = PanelSell.quantity;
  quantity.count.SetText("数量：" + General(static_cast<float>(quantity.slider.Value())));
  quantity.total.SetText("总价：" + General(Total()));
}

void Seller::ItemSellConfim() {
  ui::Slider& slider = PanelSell.quantity.slider;
  // The stack may have shrunk since the dialog opened. With 5 chosen and 3 left, the slider drops
  // to 3 and the total is worked out for 3; with none left it drops to 0 and nothing is sold.
  slider.SetValue(std::min(slider.Value(), core.lookups.ItemNum(offered.Name)));
  ItemSellChange();
  if (slider.Value() == 0) return core.feedback.InfoShow("请选择数量！");

  core.grants.AddMoney(Truncate(Total()));
  core.grants.AddItem(offered.Name, -slider.Value());
  PanelSell.Hide();
  sold.Emit();
}

void Seller::EquipSellConfim(int sellindex) {
  core.grants.AddMoney(RemovePiece(core.saveData, sellindex).Sellprice);
  PanelSell.Hide();
  sold.Emit();
}

void Seller::EquipSellAll() {
  const std::string_view rarity = Rarity.at(PanelSellAll.equipsellrarity.Value());
  const int cap = kLevelCaps[PanelSellAll.equipselllevel.Value()].level;

  int sum = 0;
  // Runs from the end so that a removal shifts only pieces already looked at. The cap is
  // inclusive: with 20级 chosen, level 20 can be sold and 21 is kept.
  for (int i = static_cast<int>(core.saveData.Equip.size()) - 1; i >= 0; --i) {
    const Equip& piece = core.saveData.Equip[i];
    if (piece.Rarity == rarity && piece.Level <= cap && !IsWorn(core.hero, i)) {
      sum = Sum(sum, RemovePiece(core.saveData, i).Sellprice);
    }
  }
  core.grants.AddMoney(sum);
  sold.Emit();
}

}  // namespace vantrell
