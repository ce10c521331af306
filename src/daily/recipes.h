#pragma once

#include <string>
#include <vector>

#include "core/records.h"

namespace vantrell {

struct Recipe {
  std::string product;
  std::vector<LimitNum> ingredients;
};

/// What a workshop does, and all that it can make.
struct Craft {
  std::string verb;
  std::string scenery;  // the picture of where it is done
  std::vector<Recipe> recipes;
};

const Craft& Medicine();
const Craft& Cooking();

}  // namespace vantrell
