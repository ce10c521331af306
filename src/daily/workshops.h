/*
 * Declares the crafting panel and the class that runs one for each of two crafts. The public calls
 * and the panel events only pick a panel and hand it to the shared Open, Change or Confim.
 */
#pragma once

#include "core/core.h"
#include "daily/recipes.h"

namespace vantrell {

struct WorkshopPanel : ui::Panel {
  WorkshopPanel(ui::Screen& screen, const Craft& craft);
  // Needs the options that Workshops::Open sets from the same list, so that the index fits.
  const Recipe& Chosen() const { return craft.recipes[recipe.Value()]; }

  // Stands before `title` and `make`, whose initialisers read its verb; members are built in this
  // order.
  const Craft& craft;
  ui::Label title{this, "title", craft.verb};
  ui::Picture scenery{this, "scenery"};
  ui::Choice recipe{this, "recipe"};
  ui::Picture product{this, "product"};
  ui::Label productName{this, "productName"};
  ui::Label effect{this, "effect"};
  ui::Label use{this, "use"};
  ui::Label held{this, "held"};
  ui::Button make{this, "make", "开始" + craft.verb};
  ui::CloseButton close{this};
};

/// The medicine stove and the kitchen: each makes one item from a recipe, nine times in ten.
class Workshops {
 public:
  explicit Workshops(Core& core);
  static void ListNeeds(Needs& needs);

  void MedicineOpen() { Open(PanelMedicine); }
  void CookOpen() { Open(PanelCook); }

 private:
  void MedicineChange() { Change(PanelMedicine); }
  void MedicineConfim() { Confim(PanelMedicine); }
  void CookChange() { Change(PanelCook); }
  void CookConfim() { Confim(PanelCook); }

  void Open(WorkshopPanel& panel);
  void Change(WorkshopPanel& panel);
  void Confim(WorkshopPanel& panel);

  // Must stay above the panels, which take their screen from it.
  Core& core;
  WorkshopPanel PanelMedicine{core.screen, Medicine()};
  WorkshopPanel PanelCook{core.screen, Cooking()};
};

}  // namespace vantrell
