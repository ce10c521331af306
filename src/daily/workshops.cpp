/*
 * Drives two crafting panels, one for medicine and one for cooking, with a single set of steps.
 * Each panel carries its own craft and selected recipe, and the shared methods take the panel as a
 * parameter, so a choice in one does not affect the other. Opening lists the recipes and fills in
 * the details; making checks the stock, draws the outcome, settles the items and refreshes the
 * same panel.
 */
#include "daily/workshops.h"

#include <algorithm>

#include "inventory/item_picture.h"
#include "ui/rich_text.h"

namespace vantrell {
namespace {

constexpr float kFailureChance = 0.1f;

}  // namespace

WorkshopPanel::WorkshopPanel(ui::Screen& screen, const Craft& craft)
    : Panel(screen, "daily/Workshop"), craft(craft) {
  scenery.SetPicture(craft.scenery);
}

// Both panels already exist here, built by their member initialisers; only their events remain to
// be connected.
Workshops::Workshops(Core& core) : core(core) {
  PanelMedicine.recipe.OnChange([this] { MedicineChange(); });
  PanelMedicine.make.OnTap([this] { MedicineConfim(); });
  PanelCook.recipe.OnChange([this] { CookChange(); });
  PanelCook.make.OnTap([this] { CookConfim(); });
}

void Workshops::ListNeeds(Needs& needs) {
  for (const Craft* craft : {&Medicine(), &Cooking()}) {
    for (const Recipe& recipe : craft->recipes) {
      needs.Add(Needs::kItem, recipe.product);
      for (const LimitNum& ingredient : recipe.ingredients)
        needs.Add(Needs::kItem, ingredient.Name);
    }
  }
}

void Workshops::Open(WorkshopPanel& panel) {
  std::vector<std::string> products;
  for (const Recipe& recipe : panel.craft.recipes)
    products.push_back(core.lookups.ciname(recipe.product));
  // The list must be filled before Change, which reads the selected index through Chosen().
  panel.recipe.SetOptions(std::move(products));
  panel.Show();
  Change(panel);
}

void Workshops::Change(WorkshopPanel& panel) {
  const Recipe& recipe = panel.Chosen();
  const Item* product = FindLast(core.gameData.Item, recipe.product);
  PresentItem(panel.product, core.gameData, recipe.product);
  panel.productName.SetText(core.lookups.ciname(recipe.product));
  panel.effect.SetText(product ? product->Effect : "");

  std::string use = "需要原料：";
  std::string held = "持有原料：";
  for (const auto& [name, count] : recipe.ingredients) {
    const int have = core.lookups.ItemNum(name);
    use += fmt::format(" {}*{}", name, count);
    // Holding exactly the needed number is enough: 3 held of 3 needed is green, 2 is red.
    held += ui::Coloured(fmt::format(" {}*{}", name, have), have >= count ? "green" : "red");
  }
  panel.use.SetText(std::move(use));
  panel.held.SetText(std::move(held));
}

void Workshops::Confim(WorkshopPanel& panel) {
  const Recipe& recipe = panel.Chosen();
  const auto isHeld = [this](const LimitNum& it) {
    return core.lookups.ItemCheck(it.Name, it.Num);
  };
  // One missing ingredient stops the work before the draw, with nothing spent.
  if (!std::ranges::all_of(recipe.ingredients, isHeld)) {
    return core.feedback.InfoShow("材料不足，无法" + panel.craft.verb + "！");
  }
  const bool failed = core.draws.Chance(kFailureChance);
  core.feedback.InfoShow(panel.craft.verb + (failed ? "失败！" : "成功！"));
  // Negative amounts take the ingredients away, whichever way the draw went.
  for (const auto& [name, count] : recipe.ingredients) core.grants.AddItem(name, -count);
  if (!failed) core.grants.AddItem(recipe.product, 1);
  Change(panel);
}

}  // namespace vantrell
