#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <iterator>

namespace vantrell {

/// The game's only source of chance. A seed repeats a game; a test can queue the next results.
///
/// Where the order of draws matters, make each in a statement of its own: C++ does not fix the
/// order in which operands and arguments are evaluated.
class Draws {
 public:
  Draws();
  explicit Draws(std::uint64_t seed) : state(seed) {}

  /// A whole number from `low` up to but not including `high`; `low` when there is none.
  int Range(int low, int high);
  /// A fraction from 0 to 1, both ends included.
  float Fraction();
  /// A fraction between two bounds, both included.
  float Between(float low, float high);
  bool Chance(float chance) { return Fraction() < chance; }

  /// One entry of a list that is not empty.
  template <class List>
  const auto& Pick(const List& list) {
    return std::begin(list)[Range(0, static_cast<int>(std::size(list)))];
  }

  /// The next results of `Fraction`; `Between` scales them to its bounds.
  void Queue(std::initializer_list<float> fractions);
  /// The next results of `Range`, each brought within that draw's bounds.
  void QueueWhole(std::initializer_list<int> numbers);

 private:
  std::uint64_t Next();

  std::uint64_t state;
  std::deque<float> queuedFractions;
  std::deque<int> queuedNumbers;
};

/// One row of a chance table: it holds for draws below `below` that no earlier row took.
template <class T>
struct Band {
  float below;
  T value;
};

/// The value of the first band that `draw` is below; the last band takes whatever is left.
template <class Bands>
const auto& BandOf(const Bands& bands, float draw) {
  for (const auto& band : bands) {
    if (draw < band.below) return band.value;
  }
  return std::rbegin(bands)->value;
}

}  // namespace vantrell
