#pragma once

#include <optional>
#include <string_view>

#include "core/character.h"

// The hero's values by the names that equipment and manuals give them.
namespace vantrell {

/// One of the seven skill values, such as "拳掌"; nothing for any other name.
std::optional<int> SkillValue(const Character& hero, std::string_view name);

/// Adds to a value within its limits; a whole value takes the gain's whole part. "生命" and "内力"
/// are the limits. An unknown name changes nothing.
void Raise(Character& hero, std::string_view name, double gain);

}  // namespace vantrell
