#pragma once

#include "core/core.h"
#include "daily/recipes.h"

namespace vantrell {

struct WorkshopPanel : ui::Panel {
  using Panel::Panel;
  ui::Label title{this, "title"};
  ui::Choice recipe{this, "recipe"};
  ui::Picture product{this, "product"};
  ui::Label effect{this, "effect"};
  ui::Label use{this, "use"};
  ui::Label held{this, "held"};
  ui::Button make{this, "make"};
  ui::CloseButton close{this};
};

/// The medicine stove or the kitchen: makes one item from a recipe, nine times in ten.
class Workshop {
 public:
  Workshop(Core& core, const Craft& craft);
  static void ListNeeds(Needs& needs);

  void Open();

 private:
  void Change();
  void Confim();
  const Recipe& Chosen() const { return craft.recipes[panel.recipe.Value()]; }

  Core& core;
  const Craft& craft;
  WorkshopPanel panel;
};

}  // namespace vantrell
