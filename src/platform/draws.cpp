/*
 * Serves each draw from a queue of preset results while that queue holds any, and otherwise from a
 * 64-bit state that `Next` advances and mixes. Whole numbers and fractions have separate queues,
 * so queuing one kind leaves the other to the state.
 */
#include "platform/draws.h"

#include <algorithm>
#include <random>

namespace vantrell {
namespace {

template <class T>
T TakeFirst(std::deque<T>& queue) {
  const T first = queue.front();
  queue.pop_front();
  return first;
}

}  // namespace

Draws::Draws() {
  std::random_device device;
  state = std::uint64_t{device()} << 32 | device();
}

int Draws::Range(int low, int high) {
  if (!queuedNumbers.empty()) {
    return std::clamp(TakeFirst(queuedNumbers), low, high > low ? high - 1 : low);
  }
  if (high <= low) return low;
  const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
  return static_cast<int>(low + static_cast<std::int64_t>(Next() % span));
}

float Draws::Fraction() {
  if (!queuedFractions.empty()) return TakeFirst(queuedFractions);
  constexpr float kLargest = (1 << 24) - 1;
  // The top 24 bits fit a float exactly, and dividing by the largest such number makes both 0 and
  // 1 reachable.
  return static_cast<float>(Next() >> 40) / kLargest;
}

float Draws::Between(float low, float high) {
  const float fraction = Fraction();
  // At 1 the bound itself is returned, since rounding in the sum could miss it.
  return fraction >= 1 ? high : low + (high - low) * fraction;
}

void Draws::Queue(std::initializer_list<float> fractions) {
  queuedFractions.insert(queuedFractions.end(), fractions);
}

void Draws::QueueWhole(std::initializer_list<int> numbers) {
  queuedNumbers.insert(queuedNumbers.end(), numbers);
}

// SplitMix64, so that a seed plays the same game with every standard library.
std::uint64_t Draws::Next() {
  std::uint64_t mixed = state += 0x9e3779b97f4a7c15;
  mixed = (mixed ^ mixed >> 30) * 0xbf58476d1ce4e5b9;
  mixed = (mixed ^ mixed >> 27) * 0x94d049bb133111eb;
  return mixed ^ mixed >> 31;
}

}  // namespace vantrell
