#pragma once

#include <vector>

namespace vantrell {

/// A manual's or skill's value at a level; 0 where its record has none.
template <class Number>
Number AtLevel(const std::vector<Number>& values, int level) {
  return level >= 0 && level < std::ssize(values) ? values[level] : 0;
}

}  // namespace vantrell
