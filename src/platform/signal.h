#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace vantrell {

/// A call from a lower layer to whoever above has asked for it.
///
/// Listeners belong to the object that holds the signal, not to its value: copying or assigning
/// that object neither carries them along nor drops them.
template <class... Args>
class Signal {
 public:
  Signal() = default;
  Signal(const Signal&) noexcept {}
  Signal& operator=(const Signal&) noexcept { return *this; }

  /// The listener must stay valid for as long as the signal can be emitted.
  void Connect(std::function<void(Args...)> listener) { listeners.push_back(std::move(listener)); }

  void Emit(const Args&... args) const {
    for (const auto& listener : listeners) listener(args...);
  }

 private:
  std::vector<std::function<void(Args...)>> listeners;
};

}  // namespace vantrell
