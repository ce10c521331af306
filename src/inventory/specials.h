#pragma once

#include <algorithm>

#include "core/records.h"

namespace vantrell {

inline bool HasSpecial(const Skill& skill, std::string_view special) {
  return std::ranges::count(skill.Special, special) > 0;
}

/// Whether the skill is paid for with HP instead of MP.
inline bool CostsBlood(const Skill& skill) { return HasSpecial(skill, "嗜血"); }

}  // namespace vantrell
