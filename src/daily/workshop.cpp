/*
 * Runs one crafting panel for the craft it is given. Opening fills the recipe list and shows the
 * first details; a new choice refreshes them, and the make button checks the ingredients, draws
 * the outcome and settles the stock. The panel's chosen index is the only state kept here, and it
 * selects from the craft's recipes directly.
 */
#include "daily/workshop.h"

#include <algorithm>

#include "daily/item_picture.h"
#include "ui/rich_text.h"

namespace vantrell {
namespace {

constexpr float kFailureChance = 0.1f;

}  // namespace

Workshop::Workshop(Core& core, const Craft& craft)
    : core(core), craft(craft), panel(core.screen, "daily/Workshop") {
  panel.title.SetText(craft.verb);
  panel.make.SetText("开始" + craft.verb);
  panel.recipe.OnChange([this] { Change(); });
  panel.make.OnTap([this] { Confim(); });
}

void Workshop::ListNeeds(Needs& needs) {
  for (const Craft* craft : {&Medicine(), &Cooking()}) {
    for (const Recipe& recipe : craft->recipes) {
      needs.Add(Needs::kItem, recipe.product);
      for (const LimitNum& ingredient : recipe.ingredients)
        needs.Add(Needs::kItem, ingredient.Name);
    }
  }
}

void Workshop::Open() {
  std::vector<std::string> products;
  // The options keep the order of craft.recipes, because Chosen() uses the selected index on that
  // list.
  for (const Recipe& recipe : craft.recipes)
    products.push_back(core.lookups.ciname(recipe.product));
  panel.recipe.SetOptions(std::move(products));
  panel.Show();
  // Fills the details after the options are set, without waiting for the player to choose.
  Change();
}

void Workshop::Change() {
  const Item* product = FindLast(core.gameData.Item, Chosen().product);
  PresentItem(panel.product, core.gameData, Chosen().product);
  // A product that the catalogue lacks leaves the effect blank.
  panel.effect.SetText(product ? product->Effect : "");

  std::string use = "需要原料：";
  std::string held = "持有原料：";
  for (const auto& [name, count] : Chosen().ingredients) {
    const int have = core.lookups.ItemNum(name);
    use += fmt::format(" {}*{}", name, count);
    held += ui::Coloured(fmt::format(" {}*{}", name, have), have >= count ? "green" : "red");
  }
  panel.use.SetText(std::move(use));
  panel.held.SetText(std::move(held));
}

void Workshop::Confim() {
  const Recipe& recipe = Chosen();
  const auto isHeld = [this](const LimitNum& it) {
    return core.lookups.ItemCheck(it.Name, it.Num);
  };
  // Every ingredient is checked before any is taken, so a refusal costs nothing.
  if (!std::ranges::all_of(recipe.ingredients, isHeld)) {
    return core.feedback.InfoShow("材料不足，无法" + craft.verb + "！");
  }
  const bool failed = core.draws.Chance(kFailureChance);
  core.feedback.InfoShow(craft.verb + (failed ? "失败！" : "成功！"));
  // The ingredients are spent on failure too; only the product depends on the draw.
  for (const auto& [name, count] : recipe.ingredients) core.grants.AddItem(name, -count);
  if (!failed) core.grants.AddItem(recipe.product, 1);
  // The stock has changed, so the held counts and their colours must be worked out again.
  Change();
}

}  // namespace vantrell
